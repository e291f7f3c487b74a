// The popup state machine the popups share (assets/anim/popup.json), played as a popup
// controller drives it: activate and trigger "Show" (or "Idle"), later trigger "Hide" and
// deactivate from the "OnHideFinished" event.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimFixture.h"
#include "engine/core/GameObject.h"

namespace fz {
namespace {

class PopupAnimation : public AnimFixture {
 protected:
  void SetUp() override {
    system.SetAssetDir(FUZZLET_ASSET_DIR);
    system.SetDefaultAlphaWriter([this](GameObject&, float a) { alpha = a; });
    anim = Attach(system.Controller("popup"));
    ASSERT_TRUE(anim->controller());
    anim->SetEventHandler("OnHideFinished", [this] {
      ++hideFinished;
      obj->SetActive(false);
    });
    obj->SetActive(false);
  }
  void Show(bool animated) {
    obj->SetActive(true);
    anim->SetTrigger(animated ? "Show" : "Idle");
  }
  float scale() const { return obj->transform().localScale().x; }

  Animator* anim = nullptr;
  float alpha = -1;
  int hideFinished = 0;
};

TEST_F(PopupAnimation, ShowPopsInFromSmallPastFullSizeAndSettlesInAboutAThirdOfASecond) {
  Show(true);
  Frames(1);
  EXPECT_TRUE(anim->IsName("Show"));
  EXPECT_FLOAT_EQ(scale(), 0.8f);
  EXPECT_EQ(alpha, 0.0f);
  float peak = 0;
  for (int i = 0; i < 18; ++i) {
    Frames(1);
    peak = std::max(peak, scale());
  }
  EXPECT_NEAR(peak, 1.05f, 0.005f);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(alpha, 1.0f);
  Frames(1);
  EXPECT_TRUE(anim->IsName("Idle"));
  Frames(120);
  EXPECT_EQ(scale(), 1.0f);
}

TEST_F(PopupAnimation, IdleShowsAtFullSizeWithoutThePopIn) {
  Show(false);
  Frames(1);
  EXPECT_TRUE(anim->IsName("Idle"));
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(alpha, 1.0f);
}

TEST_F(PopupAnimation, HideShrinksOutAndCallsOnHideFinishedOnceAtItsEnd) {
  Show(false);
  Frames(10);
  anim->SetTrigger("Hide");
  Frames(1);
  long long hideStart = frame();
  EXPECT_TRUE(anim->IsName("Hide"));
  Frames(11);
  EXPECT_EQ(hideFinished, 0);
  EXPECT_LT(scale(), 1.0f);
  EXPECT_GT(scale(), 0.8f);
  Frames(1);  // 0.2 s after the hide began
  EXPECT_EQ(frame() - hideStart, 12);
  EXPECT_EQ(hideFinished, 1);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_EQ(alpha, 0.0f);
  Frames(30);
  EXPECT_EQ(hideFinished, 1);
}

TEST_F(PopupAnimation, APopupShownAgainAfterHidingPopsInAgain) {
  Show(true);
  Frames(30);
  anim->SetTrigger("Hide");
  Frames(20);
  ASSERT_EQ(hideFinished, 1);
  Show(true);
  Frames(1);
  EXPECT_TRUE(anim->IsName("Show"));
  EXPECT_FLOAT_EQ(scale(), 0.8f);  // from its own size, not from where the hide left it
  Frames(30);
  EXPECT_EQ(scale(), 1.0f);
}

TEST_F(PopupAnimation, ShowingAVisiblePopupAgainDoesNotRestartItsAnimation) {
  Show(true);
  Frames(5);
  anim->SetTrigger("Show");  // asks for the state playing: used up, not kept for later
  Frames(20);
  EXPECT_TRUE(anim->IsName("Idle"));
  Frames(5);
  EXPECT_TRUE(anim->IsName("Idle"));
  EXPECT_EQ(scale(), 1.0f);
}

}  // namespace
}  // namespace fz
