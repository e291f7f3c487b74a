#pragma once
// Where the core services reach the parts of the game built elsewhere: the player data,
// the tweening set-up and the shop popups of the play and menu screens. Found on the
// engine (Service<CorePorts>()); the app sets the members once at start-up. Each may be
// unset: the core then logs and goes on without it.
#include <functional>

#include "engine/core/Engine.h"

namespace fz {

class PlayerDataPort;

class CorePorts : public EngineService {
 public:
  // The shop popup's ShopTab values.
  static constexpr int kShopTabDiamond = 0;
  static constexpr int kShopTabGold = 1;
  // Opens a screen's shop popup on a tab with a close callback; false when that screen
  // is not present.
  using OpenShop = std::function<bool(int shopTab, std::function<void()> onClosed)>;

  explicit CorePorts(Engine&) {}

  PlayerDataPort* data = nullptr;
  // Tweening: recycling of finished tweens on, safe mode on, default logging.
  std::function<void()> initTweening;
  OpenShop openPlayScreenShop;
  OpenShop openMenuScreenShop;
};

}  // namespace fz
