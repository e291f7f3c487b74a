#pragma once
// The stones of the evolution effect: five copies of each stone put in burst from its place,
// wait, then fly into the creature; every arrival calls back.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "game/data/StoneType.h"

namespace fz {

class GameObject;
class Image;

class PopupEvolveEffectStoneController : public Component, public LayoutBound {
 public:
  static constexpr int COPIES = 5;
  static constexpr float BURST_SECONDS = 0.5f;
  static constexpr float SHRINK_SECONDS = 0.45f;
  static constexpr float FLIGHT_SECONDS = 1.5f;

  float stoneFlyDelay = 3;
  GameObject* destination = nullptr;
  Image* stone1 = nullptr;
  Image* stone2 = nullptr;
  Image* stone3 = nullptr;

  void BindWidgets(WidgetBinder& binder) override;
  void PlayAnimation(const std::array<StoneType, 3>& stoneTypes, std::function<void()> onReachTarget);
};

}  // namespace fz
