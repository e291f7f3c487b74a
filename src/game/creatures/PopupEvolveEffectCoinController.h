#pragma once
// The coins of the evolution effect: eighty burst from a point, wait, then fly around the
// left or right waypoints into the creature; every arrival calls back.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class GameObject;

class PopupEvolveEffectCoinController : public Component, public LayoutBound {
 public:
  static constexpr int COINS = 80;
  static constexpr int SOUND_REPEATS = 10;
  static constexpr float SOUND_INTERVAL = 0.05f;
  static constexpr float BURST_SECONDS = 0.5f;
  static constexpr float FLIGHT_SECONDS = 1.5f;
  static constexpr const char* kCoinSprite = "prize/coin";

  float coinFlyDelay = 4;
  GameObject* fromPosition = nullptr;
  std::vector<GameObject*> waypointLefts;
  std::vector<GameObject*> waypointRights;
  GameObject* destination = nullptr;

  void BindWidgets(WidgetBinder& binder) override;
  void PlayAnimation(std::function<void()> onReachTarget);
};

}  // namespace fz
