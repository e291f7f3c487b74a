/*
 * Builds the shop, bag and character popups for a screen, links those that refer to each other,
 * and supplies the functions that open them. The struct holds handles, and the openers copy them,
 * so an opener can outlive the struct it came from and checks its popup again when called.
 */
#include "game/scenes/EconomyPopups.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Layouts.h"
#include "game/core/CorePorts.h"
#include "game/economy/PopupBagController.h"
#include "game/economy/PopupBagShopStoneController.h"
#include "game/economy/PopupCharacterController.h"
#include "game/economy/PopupCharacterGachaRewardController.h"
#include "game/economy/PopupCharacterTabGachaController.h"
#include "game/economy/PopupShopController.h"

namespace fz {

namespace {
// Logs a failed layout under the screen's name and returns null, so Build can carry on with the
// other popups.
template <class T>
T* BuildPopup(Layouts& layouts, const char* name, const char* screen) {
  std::string error;
  T* made = layouts.BuildWith<T>(name, nullptr, &error);
  if (!made) Log::Error("{}: {}", screen, error);
  return made;
}
}  // namespace

EconomyPopups EconomyPopups::Build(Layouts& layouts, const char* screen) {
  EconomyPopups out;
  out.shop = BuildPopup<PopupShopController>(layouts, PopupShopController::kLayout, screen);
  auto* stoneShop = BuildPopup<PopupBagShopStoneController>(layouts, PopupBagShopStoneController::kLayout, screen);
  auto* bag = BuildPopup<PopupBagController>(layouts, PopupBagController::kLayout, screen);
  // The pair is kept whole or not at all: if the bag fails, the stone shop's handle stays empty
  // too, and StoneShopOpener returns an empty function.
  if (stoneShop && bag) {
    stoneShop->popupBagController = bag;
    bag->popupBagShopStoneController = stoneShop;
    out.stoneShop = stoneShop;
    out.bag = bag;
  }
  auto* characters = BuildPopup<PopupCharacterController>(layouts, PopupCharacterController::kLayout, screen);
  auto* result =
      BuildPopup<PopupCharacterGachaRewardController>(layouts, PopupCharacterGachaRewardController::kLayout, screen);
  if (characters && characters->gachaController) characters->gachaController->popupReward = result;
  out.characters = characters;
  return out;
}

EconomyPopups::Opener EconomyPopups::StoneShopOpener() const {
  if (!stoneShop || !bag) return {};
  return [shop = stoneShop, stones = bag](Callback onClosed) {
    if (!shop) return;
    // Clears a stone choice callback left by an earlier use of the bag, which this shop leads to.
    if (stones) stones->onSelectedStone = nullptr;
    shop->Show(true);
    shop->onClosed = std::move(onClosed);
  };
}

EconomyPopups::Opener EconomyPopups::CharacterOpener() const {
  if (!characters) return {};
  return [popup = characters](Callback onClosed) {
    if (!popup) return;
    popup->Show();
    popup->onClosed = std::move(onClosed);
  };
}

// Searches the engine for the shop, as a static call has no handles to use. A tab value other than
// kShopTabGold opens the diamond tab.
bool EconomyPopups::OpenShop(Engine& engine, int shopTab, Callback onClosed) {
  auto* shop = engine.FindObjectOfType<PopupShopController>(true);
  if (!shop) return false;
  shop->Show(shopTab == CorePorts::kShopTabGold ? ShopTab::Gold : ShopTab::Diamond);
  shop->onClosed = std::move(onClosed);
  return true;
}

}  // namespace fz
