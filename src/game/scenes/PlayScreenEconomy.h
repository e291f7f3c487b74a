#pragma once
// Puts the shops and the characters on the play screen: builds their popups, wires the HUD
// buttons that open them and, while it lives, is the screen's shop (CorePorts::shop), so
// ApplicationManager::OpenShopGold / OpenShopGem reach the coin shop from anywhere.
#include <functional>

#include "engine/core/Component.h"
#include "game/core/ShopPort.h"

namespace fz {

class PSGameManager;

class PlayScreenEconomy : public Component, public ShopPort {
 public:
  // Call from the scene builder once the manager and its HUD are made.
  static PlayScreenEconomy* Install(PSGameManager& manager);

  bool openPlayScreenShop(int shopTab, std::function<void()> onClosed) override;

  void OnDestroy() override;
};

}  // namespace fz
