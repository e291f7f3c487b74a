/*
 * Joins the shop and character popups to the menu display and to the engine's shop port. Install
 * reuses a component already on the manager's object, or adds one, sets the openers and attaches
 * it to the port; OnDestroy detaches it again. The gold button and calls through the port both end
 * in openMenuScreenShop, which passes the tab and the callback on to EconomyPopups.
 */
#include "game/scenes/MenuScreenEconomy.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layouts.h"
#include "game/core/CorePorts.h"
#include "game/menu/MenuScreenMainUIController.h"
#include "game/menu/MenuScreenManager.h"
#include "game/scenes/EconomyPopups.h"

namespace fz {

MenuScreenEconomy* MenuScreenEconomy::Install(MenuScreenManager& manager) {
  GameObject& obj = manager.gameObject();
  auto* self = obj.GetComponent<MenuScreenEconomy>();
  if (!self) self = obj.AddComponent<MenuScreenEconomy>();
  Engine& e = manager.engine();
  EconomyPopups popups = EconomyPopups::Build(e.Service<Layouts>(), "menu screen");
  if (MenuScreenMainUIController* ui = manager.mainUIController.get()) {
    using Popup = MenuScreenMainUIController::Popup;
    if (auto open = popups.StoneShopOpener()) ui->SetPopupOpener(Popup::StoneShop, std::move(open));
    if (auto open = popups.CharacterOpener()) ui->SetPopupOpener(Popup::Character, std::move(open));
    Handle<MenuScreenEconomy> h(self);
    // Held by handle, so once this component is gone a press does nothing and onClosed is not
    // called.
    ui->SetPopupOpener(Popup::ShopGold, [h](std::function<void()> onClosed) {
      if (h) h->openMenuScreenShop(CorePorts::kShopTabGold, std::move(onClosed));
    });
  }
  e.Service<CorePorts>().shop.Attach(*self);
  return self;
}

bool MenuScreenEconomy::openMenuScreenShop(int shopTab, std::function<void()> onClosed) {
  return EconomyPopups::OpenShop(engine(), shopTab, std::move(onClosed));
}

void MenuScreenEconomy::OnDestroy() {
  if (auto* ports = engine().FindService<CorePorts>()) ports->shop.Detach(*this);
}

}  // namespace fz
