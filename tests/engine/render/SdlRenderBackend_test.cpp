// The software backend draws later frames from stretched copies and from a kept picture of the
// settled leading items; the pixels must stay those of a first drawing, which has neither.
#include "engine/render/SdlRenderBackend.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticPrefix.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestArt.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

class SdlRenderBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_.renderer().LoadAssets(test::SharedTestArt());
    GameObject* cam = scene_.engine().CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    // World sprites, upright, turned and flipped, under a canvas of scaled UI.
    auto sprite = [&](Vec3 at, float degrees, bool flip) {
      GameObject* s = scene_.engine().CreateGameObject("creature");
      s->transform().SetPosition(at);
      s->transform().SetRotation(degrees);
      s->AddComponent<SpriteRenderer>("fuzzlet/1")->SetFlipX(flip);
    };
    sprite({-3, 5, 0}, 0, false);
    sprite({2, 3, 0}, 37, false);
    sprite({0, -2, 0}, 0, true);
    sprite({3, -6, 0}, -121, true);
    GameObject* canvas = scene_.MakeCanvas("Canvas");
    scene_.MakeWidget("round", canvas, {-200, 600}, {333, 177})->AddComponent<Image>("ui/round");
    scene_.MakeWidget("panel", canvas, {100, -300}, {610, 290})->AddComponent<Image>("ui/panel")->SetType(
        Image::Type::Sliced);
    // A mask cutting a stretched image inside the output, and an image leaving it.
    GameObject* mask = scene_.MakeWidget("viewport", canvas, {150, 200}, {250, 130});
    mask->AddComponent<RectMask>();
    scene_.MakeWidget("cut", mask, {40, 20}, {400, 300})->AddComponent<Image>("ui/round")->SetColor(
        Color::FromBytes(0xFF, 0x8A, 0x3D, 200));
    scene_.MakeWidget("leaving", canvas, {-520, -900}, {300, 300})->AddComponent<Image>("ui/panel");
    label_ = scene_.MakeWidget("label", canvas, {0, 0}, {600, 120});
    label_->AddComponent<Text>("Hello Fuzzlet")->SetFontSize(64);
  }
  RgbaImage Render() {
    std::string error;
    auto img = scene_.renderer().RenderImage(540, 960, &error);
    EXPECT_TRUE(img) << error;
    return img ? *img : RgbaImage();
  }
  // A drawing by a backend that keeps nothing yet (another size replaces it).
  RgbaImage RenderFresh() {
    scene_.renderer().RenderImage(90, 160);
    return Render();
  }
  static bool Equal(const RgbaImage& a, const RgbaImage& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
  }

  test::UiTestScene scene_;
  GameObject* label_ = nullptr;
};

TEST_F(SdlRenderBackendTest, KeptCopiesAndTheKeptPictureDrawTheFirstDrawingsPixels) {
  RgbaImage first = Render();
  for (int f = 0; f < StaticPrefix::kSettleFrames + 3; ++f) EXPECT_TRUE(Equal(Render(), first)) << "frame " << f;
}

TEST_F(SdlRenderBackendTest, AfterAChangeTheFrameMatchesAFreshDrawing) {
  for (int f = 0; f < StaticPrefix::kSettleFrames + 3; ++f) Render();
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"the text moves", [&] { label_->GetComponent<RectTransform>()->SetAnchoredPosition({30, -500}); }},
      {"the text changes", [&] { label_->GetComponent<Text>()->SetText("Good night"); }},
      {"a sprite turns", [&] { scene_.engine().Find("creature")->transform().SetRotation(12); }},
  };
  for (const Change& c : changes) {
    c.apply();
    RgbaImage kept = Render();
    EXPECT_TRUE(Equal(kept, RenderFresh())) << c.what;
    for (int f = 0; f < StaticPrefix::kSettleFrames + 3; ++f) Render();
    EXPECT_TRUE(Equal(Render(), RenderFresh())) << c.what << ", settled again";
  }
}

}  // namespace
}  // namespace fz
