/*
 * Shows one of two tabs, with the gold toggle deciding which, and redraws the gold tab whenever it
 * comes into view. Show sets the toggles silently and refreshes once at the end, while the buttons
 * and the gold tab's shortage callback switch a toggle with notice and so pass through
 * OnToggleValueChanged. Show and OnCloseClicked are a pair: the back key and the gift popup's
 * raised sorting order are set in one and undone in the other.
 */
#include "game/economy/PopupShopController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/NestedController.h"
#include "game/economy/PopupShopGoldController.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/PopupRewardSpecialController.h"

namespace fz {

void PopupShopController::BindWidgets(WidgetBinder& b) {
  EnsureAnimator(kPopupMachine);
  shopGoldController = NestedController::Attach<PopupShopGoldController>(b, "goldTab");
  b.Bind(toggleGold, "toggleGold");
  b.Bind(toggleDiamond, "toggleDiamond");
  b.Bind(diamondTab, "diamondTab");
  b.Bind(btnToGold, "btnToGold");
  b.Bind(btnClose, "btnClose");
  Text* help = nullptr;
  // The help text is optional in the layout; without it the tab works the same.
  if (b.BindOptional(help, "txtDiamondHelp")) help->SetText(kDiamondHelp);
}

void PopupShopController::Awake() {
  PopupBaseController::Awake();
  Handle<PopupShopController> self(this);
  auto changed = [self](bool on) {
    if (self) self->OnToggleValueChanged(on);
  };
  toggleGold->onValueChanged.AddListener(changed);
  toggleDiamond->onValueChanged.AddListener(changed);
  btnToGold->onClick.AddListener([self] {
    // SetIsOn is used with its notice on purpose of the listener, which is what swaps the tab
    // contents.
    if (self) self->toggleGold->SetIsOn(true);
  });
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

void PopupShopController::Show(ShopTab shopTab) {
  RegisterBackKey(&PopupShopController::OnCloseClicked);
  PopupBaseController::Show(true);
  Toggle* on = shopTab == ShopTab::Gold ? toggleGold : toggleDiamond;
  // Set without notice so that the listeners do not refresh while the two toggles still disagree.
  on->SetIsOnWithoutNotify(true);
  (on == toggleGold ? toggleDiamond : toggleGold)->SetIsOnWithoutNotify(false);
  Handle<PopupShopController> self(this);
  shopGoldController->onNotEnoughDiamond = [self] {
    if (self) self->OnNotEnoughDiamond();
  };
  RaiseGift(true);
  // Laid out at every showing: diamonds may have been spent elsewhere since the last one.
  RefreshTabContent();
}

ShopTab PopupShopController::currentTab() const { return toggleGold->isOn() ? ShopTab::Gold : ShopTab::Diamond; }

void PopupShopController::OnToggleValueChanged(bool value) {
  if (value) RefreshTabContent();
}

void PopupShopController::RefreshTabContent() {
  // The diamond toggle is not read here, so the gold one must already be off when the diamond one
  // reports that it came on.
  const bool gold = toggleGold->isOn();
  shopGoldController->gameObject().SetActive(gold);
  diamondTab->SetActive(!gold);
  if (gold) shopGoldController->Refresh();
}

void PopupShopController::OnNotEnoughDiamond() { toggleDiamond->SetIsOn(true); }

void PopupShopController::OnCloseClicked() {
  RemoveBackKey(&PopupShopController::OnCloseClicked);
  RaiseGift(false);
  Hide();
  if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->CheckAndShowInterstitial();
}

// Lifts the gift's canvas 100 above the shop's and later puts the saved order back. With the shop
// at 20 and the gift at 5, raising saves 5 and sets 120, and lowering sets 5 again.
void PopupShopController::RaiseGift(bool raise) {
  PopupRewardSpecialController* gift = PopupRewardSpecialController::Instance(engine());
  Canvas* giftCanvas = gift ? gift->gameObject().GetComponent<Canvas>() : nullptr;
  Canvas* own = gameObject().GetComponent<Canvas>();
  // A repeated raise must stop here, or the raised order would be saved as the one to restore. If
  // either canvas is missing, the order and the flag both stay as they are.
  if (!giftCanvas || !own || raise == giftRaised_) return;
  if (raise) {
    giftOrder_ = giftCanvas->sortingOrder();
    giftCanvas->SetSortingOrder(own->sortingOrder() + 100);
  } else {
    giftCanvas->SetSortingOrder(giftOrder_);
  }
  giftRaised_ = raise;
}

}  // namespace fz
