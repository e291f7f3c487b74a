/*
 * Sells one locked slot for diamonds and reports the outcome after the popup has hidden. Show
 * stores the slot and its price, OK tries the purchase through SlotPurchase, and OK and close both
 * leave through OnCloseClicked, which hands isUnlocked to onFinished. That callback is used up by
 * the report, so it has to be set for each opening.
 */
#include "game/creatures/PopupUnlockFuzzletSlotController.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/creatures/SlotPurchase.h"
#include "game/data/DataManager.h"
#include "game/ui/Constraints.h"

namespace fz {

void PopupUnlockFuzzletSlotController::BindWidgets(WidgetBinder& b) {
  b.Bind(txtPrice, "txtPrice");
  b.Bind(btnOk, "btnOk");
  b.Bind(btnClose, "btnClose");
}

void PopupUnlockFuzzletSlotController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  Handle<PopupUnlockFuzzletSlotController> self(this);
  btnOk->onClick.AddListener([self] {
    if (self) self->OnOkClicked();
  });
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

void PopupUnlockFuzzletSlotController::Show(int slotIndex, int price) {
  RegisterBackKey(&PopupUnlockFuzzletSlotController::OnCloseClicked);
  index = slotIndex;
  priceUnlock = price;
  // The same object serves every opening: a true left from an earlier purchase would block OK and
  // report a cancelled visit as bought.
  isUnlocked = false;
  PopupBaseController::Show(true);
  txtPrice->SetText(SlotPurchase::PriceText(price));
  RefreshPriceColor();
}

void PopupUnlockFuzzletSlotController::RefreshPriceColor() {
  // Compares with the balance at the time of the call, so the colour follows a later change of
  // diamonds only when this is called again.
  txtPrice->SetColor(Constraints::PriceColor(DataManager::Instance().Diamond(), priceUnlock));
}

void PopupUnlockFuzzletSlotController::OnOkClicked() {
  // After a purchase the popup is still on its way out; this keeps a second tap from buying again.
  if (isHiding || isUnlocked) return;
  DataManager& data = DataManager::Instance();
  SlotPurchaseResult result = SlotPurchase::Buy(data, index, priceUnlock);
  if (result == SlotPurchaseResult::NotEnoughDiamonds) {
    engine().Service<CreaturePorts>().popups->openShopGem();
    // Returns without closing, so slot and price stay set and OK can be tried again after the
    // shop.
    return;
  }
  // NotForSale skips this block and still closes, so onFinished gets false.
  if (result == SlotPurchaseResult::Bought) {
    FuzzletSlotPopups::RefreshFuzzlet(engine());
    engine().Service<CreaturePorts>().hud->RefreshTopBar(true);
    // Must be set before OnCloseClicked, whose hide callback reads it.
    isUnlocked = true;
  }
  OnCloseClicked();
}

void PopupUnlockFuzzletSlotController::OnCloseClicked() {
  RemoveBackKey(&PopupUnlockFuzzletSlotController::OnCloseClicked);
  Handle<PopupUnlockFuzzletSlotController> self(this);
  Hide([self] {
    if (!self) return;
    auto done = std::exchange(self->onFinished, nullptr);
    if (done) done(self->isUnlocked);
  });
}

}  // namespace fz
