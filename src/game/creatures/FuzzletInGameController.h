#pragma once
// One creature slot beside the machine: the creature's picture, its level bar with "3/10"
// (or "MAX"), and the recovery clock while it is defeated. Built from the layout
// "fuzzlet_slot" (a world canvas at the slot's place). The play screen gives it the
// record to show; a level gain fills the bar over a second, starting again at each level.
// The record is shared with the player data, never owned here.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class FuzzletData;
class GameObject;
class Image;
class Slider;
class Text;

class FuzzletInGameController : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "fuzzlet_slot";
  static constexpr float kLevelFillSeconds = 1.0f;

  Image* icon = nullptr;
  Slider* sliderLevel = nullptr;
  Text* txtLevel = nullptr;
  GameObject* txtLevelContainer = nullptr;
  GameObject* txtMax = nullptr;
  GameObject* clock = nullptr;
  std::shared_ptr<FuzzletData> data;
  float currentSliderValue = 0;  // level plus exp / 100 as last shown

  // Shows a record.
  void SetData(std::shared_ptr<FuzzletData> record);
  // After the record's level was raised: the bar fills up to the new level, then the slot
  // shows the record again and calls onFinished.
  void PlayEffectIncreaseLevel(std::function<void()> onFinished = {});
  // Shows the record anew (hidden when it holds no creature).
  void HideThenRefresh();
  void OnHidden();

  void BindWidgets(WidgetBinder& binder) override;
};

}  // namespace fz
