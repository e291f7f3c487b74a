// A button's look: it squashes while pressed and comes back, swaps to its pressed sprite, and
// shows its disabled look whenever it takes no input, also through a canvas group.
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    GameObject* canvas = scene_.MakeCanvas("Canvas");
    group_ = scene_.MakeWidget("group", canvas, {0, 0}, {600, 600})->AddComponent<CanvasGroup>();
    GameObject* go = scene_.MakeWidget("btn", &group_->gameObject(), {0, 0}, {300, 150});
    image_ = go->AddComponent<Image>("ui/button_primary");
    button_ = go->AddComponent<Button>();
    button_->look().pressedSprite = "ui/button_primary_pressed";
    button_->look().disabledSprite = "ui/button_disabled";
    scene_.Frames();
  }
  float Scale() const { return button_->transform().localScale().x; }
  test::UiTestScene scene_;
  CanvasGroup* group_;
  Image* image_;
  Button* button_;
};

TEST_F(ButtonTest, SquashesWhilePressedAndComesBack) {
  scene_.input().InjectPointerDown({540, 960});
  scene_.Frames(10);
  EXPECT_FLOAT_EQ(Scale(), 0.92f);
  EXPECT_EQ(image_->overrideSprite(), "ui/button_primary_pressed");
  EXPECT_NE(image_->tint(), Color::White());
  scene_.input().InjectPointerUp({540, 960});
  scene_.Frames(10);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(image_->overrideSprite(), "");
  EXPECT_EQ(image_->tint(), Color::White());
}

TEST_F(ButtonTest, ShowsTheDisabledLookWheneverItTakesNoInput) {
  struct Case {
    bool interactable, groupInteractable, disabledLook;
  } cases[] = {{true, true, false}, {false, true, true}, {true, false, true}, {false, false, true}};
  for (auto& c : cases) {
    button_->SetInteractable(c.interactable);
    group_->SetInteractable(c.groupInteractable);
    scene_.Frames();
    EXPECT_EQ(image_->overrideSprite() == "ui/button_disabled", c.disabledLook);
    EXPECT_EQ(button_->IsInteractable(), !c.disabledLook);
  }
  // Pressing a disabled button does not squash it.
  button_->SetInteractable(false);
  scene_.input().InjectPointerDown({540, 960});
  scene_.Frames(10);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace fz
