#pragma once
// The shops and the characters on the menu screen: their popups behind the display's buttons
// and, while it lives, the screen's shop (CorePorts::shop answers openMenuScreenShop), so
// ApplicationManager::OpenShopGold / OpenShopGem reach the coin shop here too.
#include <functional>

#include "engine/core/Component.h"
#include "game/core/ShopPort.h"

namespace fz {

class MenuScreenManager;

class MenuScreenEconomy : public Component, public ShopPort {
 public:
  // Call from the scene builder once the manager and its display are made.
  static MenuScreenEconomy* Install(MenuScreenManager& manager);

  bool openMenuScreenShop(int shopTab, std::function<void()> onClosed) override;

  void OnDestroy() override;
};

}  // namespace fz
