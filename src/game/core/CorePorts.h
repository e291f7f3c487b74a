#pragma once
// Where the core services reach the parts of the game built elsewhere: the player data,
// the tweening set-up and the shop popup of whichever screen is open. Found on the engine
// (Service<CorePorts>()). The app sets the player data once at start-up (unset, the core logs
// and goes on without it); a screen attaches its shop while it lives.
#include "engine/core/Engine.h"
#include "game/core/PortSlot.h"
#include "game/core/ShopPort.h"
#include "game/core/TweenSetupPort.h"

namespace fz {

class PlayerDataPort;

class CorePorts : public EngineService {
 public:
  // The shop popup's ShopTab values.
  static constexpr int kShopTabDiamond = 0;
  static constexpr int kShopTabGold = 1;

  explicit CorePorts(Engine&) {}

  PlayerDataPort* data = nullptr;
  PortSlot<TweenSetupPort> tweens;
  PortSlot<ShopPort> shop;
};

}  // namespace fz
