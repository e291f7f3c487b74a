// Sliders: the value kept in range, the fill and handle following it, and the pointer setting
// it only while the slider takes input.
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// Drives one slider with a range of 0 to 10, first through its setters and then through simulated
// touches. A value becomes a fraction of the range, which the fill shows in its right anchor and
// the handle in its left one, while a touch goes the other way, from a place along the 500 px
// width to a value. Changes that are announced collect in a list shared by the fixture.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    GameObject* canvas = scene_.MakeCanvas("Canvas");
    GameObject* go = scene_.MakeWidget("slider", canvas, {0, 0}, {500, 40});
    go->AddComponent<Image>("");
    fill_ = &RectTransform::Of(*scene_.MakeWidget("fill", go, {0, 0}, {0, 0}));
    fill_->SetAnchors({0, 0}, {1, 1});
    fill_->SetSizeDelta({0, 0});
    handle_ = &RectTransform::Of(*scene_.MakeWidget("knob", go, {0, 0}, {40, 40}));
    slider_ = go->AddComponent<Slider>();
    slider_->SetRange(0, 10);
    slider_->SetFillRect(fill_);
    slider_->SetHandleRect(handle_);
    // Added last, so nothing the set-up calls above may announce is recorded.
    slider_->onValueChanged.AddListener([this](float v) { heard_.push_back(v); });
  }
  test::UiTestScene scene_;
  Slider* slider_;
  RectTransform* fill_;
  RectTransform* handle_;
  std::vector<float> heard_;
};

TEST_F(SliderTest, KeepsTheValueInRangeAndShowsIt) {
  struct Case {
    float set;
    bool whole;
    float value;
  } cases[] = {{2.5f, false, 2.5f}, {-3, false, 0}, {12, false, 10}, {2.6f, true, 3}};
  for (auto& c : cases) {
    // Set before the value so that rounding applies to it: 2.6 becomes 3 in the last case.
    slider_->SetWholeNumbers(c.whole);
    slider_->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_->value(), c.value);
    EXPECT_FLOAT_EQ(fill_->anchorMax().x, c.value / 10);
    EXPECT_FLOAT_EQ(handle_->anchorMin().x, c.value / 10);
  }
  // The last case left 3 of 10, and with no size delta the fill is exactly its anchor span: 0.3 x
  // 500 = 150.
  EXPECT_FLOAT_EQ(RectTransform::Of(fill_->gameObject()).rect().w, 150);
  // The loop above changed the value several times, so its entries must go before silence can be
  // tested.
  heard_.clear();
  slider_->SetValue(3);  // unchanged: nothing to hear
  slider_->SetValueWithoutNotify(7);
  EXPECT_TRUE(heard_.empty());
}

TEST_F(SliderTest, APressOrDragSetsTheValueOnlyWhileInteractable) {
  // The slider spans x 290..790 on screen.
  scene_.Tap({290 + 125, 960});
  EXPECT_FLOAT_EQ(slider_->value(), 2.5f);
  // Ends 450 px from the left edge, 450 / 500 of the range, hence 9. The same sum for the drag to
  // 300 below would give 0.2, so a slider that still listened would show it.
  scene_.Drag({415, 960}, {740, 960});
  EXPECT_FLOAT_EQ(slider_->value(), 9);
  slider_->SetInteractable(false);
  scene_.Drag({740, 960}, {300, 960});
  EXPECT_FLOAT_EQ(slider_->value(), 9);
}

}  // namespace
}  // namespace fz
