#include "game/scenes/PlayScreenEconomy.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Layouts.h"
#include "game/core/CorePorts.h"
#include "game/economy/PopupBagController.h"
#include "game/economy/PopupBagShopStoneController.h"
#include "game/economy/PopupCharacterController.h"
#include "game/economy/PopupCharacterGachaRewardController.h"
#include "game/economy/PopupCharacterTabGachaController.h"
#include "game/economy/PopupShopController.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"

namespace fz {

namespace {
template <class T>
T* BuildPopup(Layouts& layouts, const char* name) {
  std::string error;
  T* made = layouts.BuildWith<T>(name, nullptr, &error);
  if (!made) Log::Error("play screen: {}", error);
  return made;
}
}  // namespace

PlayScreenEconomy* PlayScreenEconomy::Install(PSGameManager& manager) {
  GameObject& obj = manager.gameObject();
  auto* self = obj.GetComponent<PlayScreenEconomy>();
  if (!self) self = obj.AddComponent<PlayScreenEconomy>();
  Engine& e = manager.engine();
  Layouts& layouts = e.Service<Layouts>();
  BuildPopup<PopupShopController>(layouts, PopupShopController::kLayout);
  auto* stoneShop = BuildPopup<PopupBagShopStoneController>(layouts, PopupBagShopStoneController::kLayout);
  auto* bag = BuildPopup<PopupBagController>(layouts, PopupBagController::kLayout);
  if (stoneShop && bag) {
    stoneShop->popupBagController = bag;
    bag->popupBagShopStoneController = stoneShop;
  }
  auto* characters = BuildPopup<PopupCharacterController>(layouts, PopupCharacterController::kLayout);
  auto* result = BuildPopup<PopupCharacterGachaRewardController>(layouts, PopupCharacterGachaRewardController::kLayout);
  if (characters && characters->gachaController) characters->gachaController->popupReward = result;
  if (PlayScreenMainUIController* hud = manager.uiController.get()) {
    Handle<PlayScreenEconomy> h(self);
    using Popup = PlayScreenMainUIController::Popup;
    if (stoneShop && bag) {
      Handle<PopupBagShopStoneController> shop(stoneShop);
      Handle<PopupBagController> stones(bag);
      hud->SetPopupOpener(Popup::StoneShop, [shop, stones](std::function<void()> onClosed) {
        if (!shop) return;
        if (stones) stones->onSelectedStone = nullptr;
        shop->Show(true);
        shop->onClosed = std::move(onClosed);
      });
    }
    if (characters) {
      Handle<PopupCharacterController> popup(characters);
      hud->SetPopupOpener(Popup::Character, [popup](std::function<void()> onClosed) {
        if (!popup) return;
        popup->Show();
        popup->onClosed = std::move(onClosed);
      });
    }
    hud->SetPopupOpener(Popup::ShopGold, [h](std::function<void()> onClosed) {
      if (h) h->openPlayScreenShop(CorePorts::kShopTabGold, std::move(onClosed));
    });
  }
  e.Service<CorePorts>().shop.Attach(*self);
  return self;
}

bool PlayScreenEconomy::openPlayScreenShop(int shopTab, std::function<void()> onClosed) {
  auto* shop = engine().FindObjectOfType<PopupShopController>(true);
  if (!shop) return false;
  shop->Show(shopTab == CorePorts::kShopTabGold ? ShopTab::Gold : ShopTab::Diamond);
  shop->onClosed = std::move(onClosed);
  return true;
}

void PlayScreenEconomy::OnDestroy() {
  if (auto* ports = engine().FindService<CorePorts>()) ports->shop.Detach(*this);
}

}  // namespace fz
