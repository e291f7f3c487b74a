/*
 * Links the shop and character popups with the HUD buttons and offers the coin shop through the
 * engine's shop port. Install finds or adds the component, sets the openers if there is a HUD, and
 * attaches it to the port in either case, so the shop can be reached without the button. OnDestroy
 * undoes the attachment.
 */
#include "game/scenes/PlayScreenEconomy.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layouts.h"
#include "game/core/CorePorts.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/scenes/EconomyPopups.h"

namespace fz {

PlayScreenEconomy* PlayScreenEconomy::Install(PSGameManager& manager) {
  GameObject& obj = manager.gameObject();
  auto* self = obj.GetComponent<PlayScreenEconomy>();
  if (!self) self = obj.AddComponent<PlayScreenEconomy>();
  Engine& e = manager.engine();
  EconomyPopups popups = EconomyPopups::Build(e.Service<Layouts>(), "play screen");
  if (PlayScreenMainUIController* hud = manager.uiController.get()) {
    Handle<PlayScreenEconomy> h(self);
    using Popup = PlayScreenMainUIController::Popup;
    // An empty opener is not passed on, so the HUD keeps whatever it had for that button.
    if (auto open = popups.StoneShopOpener()) hud->SetPopupOpener(Popup::StoneShop, std::move(open));
    if (auto open = popups.CharacterOpener()) hud->SetPopupOpener(Popup::Character, std::move(open));
    hud->SetPopupOpener(Popup::ShopGold, [h](std::function<void()> onClosed) {
      if (h) h->openPlayScreenShop(CorePorts::kShopTabGold, std::move(onClosed));
    });
  }
  e.Service<CorePorts>().shop.Attach(*self);
  return self;
}

bool PlayScreenEconomy::openPlayScreenShop(int shopTab, std::function<void()> onClosed) {
  return EconomyPopups::OpenShop(engine(), shopTab, std::move(onClosed));
}

void PlayScreenEconomy::OnDestroy() {
  // The ports may already be gone at this point, hence the check.
  if (auto* ports = engine().FindService<CorePorts>()) ports->shop.Detach(*this);
}

}  // namespace fz
