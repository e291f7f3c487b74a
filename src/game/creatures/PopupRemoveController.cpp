/*
 * Runs the choice of a slot for a new creature: a tap on a filled slot leads to the release
 * confirmation, a tap on a locked one to the slot purchase. This popup hides first and opens the
 * second one only when its own hide has finished; backing out there shows this one again. An
 * outcome goes out through onRemoveClick or onCloseClick, and either one clears both, so the owner
 * sets them anew for each round. Deferred lambdas hold a Handle and test it, because the popup may
 * be gone by the time they run.
 */
#include "game/creatures/PopupRemoveController.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/PopupRemoveConfirmController.h"
#include "game/creatures/PopupUnlockFuzzletSlotController.h"
#include "game/creatures/SlotPurchase.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

void PopupRemoveController::BindWidgets(WidgetBinder& b) {
  Button** buttons[3] = {&btnRemove1, &btnRemove2, &btnRemove3};
  for (int i = 0; i < 3; ++i) {
    std::string name = "btnRemove" + std::to_string(i + 1);
    if (!b.Bind(*buttons[i], name)) continue;
    // The three slots use the same child names, so each gets its own binder rooted at its button;
    // a search from the popup's root could not tell them apart. AddErrors then hands that binder's
    // failures to the outer one.
    WidgetBinder slot((*buttons[i])->gameObject(), "PopupRemoveController '" + name + "'");
    slot.Bind(views_[i].icon, "icon");
    slot.Bind(views_[i].label, "label");
    slot.Bind(views_[i].lock, "lock");
    b.AddErrors(slot);
  }
  b.Bind(btnClose, "btnClose");
}

void PopupRemoveController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  Handle<PopupRemoveController> self(this);
  Button* buttons[3] = {btnRemove1, btnRemove2, btnRemove3};
  // i is captured by value, so each listener keeps its own slot index, 0 to 2, while the widget
  // names count from 1.
  for (int i = 0; i < 3; ++i)
    buttons[i]->onClick.AddListener([self, i] {
      if (self) self->OnRemoveClicked(i);
    });
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

// Refresh runs on each showing, so a return from the confirmation or the purchase redraws the
// slots from the current records.
void PopupRemoveController::Show(bool animated) {
  RegisterBackKey(&PopupRemoveController::OnCloseClicked);
  PopupBaseController::Show(animated);
  Refresh();
}

void PopupRemoveController::Refresh() {
  DataManager& data = DataManager::Instance();
  const DataContext& ctx = DataManager::Context();
  // One price serves every locked slot, since it depends on how many slots are open and not on
  // which is bought.
  int price = SlotPurchase::Price(data, ctx.Catalog().fuzzletInfos);
  for (size_t i = 0; i < 3; ++i) {
    SlotView& v = views_[i];
    // A slot beyond the end of the list has no record: no lock, no icon and an empty label.
    const FuzzletData* record = i < data.fuzzletDatas.size() ? data.fuzzletDatas[i].get() : nullptr;
    // info stays null for an empty slot, which leaves the label to the price or to nothing. If a
    // record has info, its name wins over the price even when the slot is locked.
    const FuzzletInfo* info = record && record->hasFuzzlet() ? record->info(ctx) : nullptr;
    bool locked = record && !record->isUnlocked;
    v.lock->SetActive(locked);
    v.icon->gameObject().SetActive(info != nullptr);
    if (info) {
      v.icon->SetSprite(info->icon);
      v.label->SetText(info->fuzzletNane);
    } else {
      v.label->SetText(locked ? SlotPurchase::PriceText(price) : "");
    }
  }
}

void PopupRemoveController::OnCloseClicked() {
  // A second tap during the hide would otherwise start another one.
  if (isHiding) return;
  RemoveBackKey(&PopupRemoveController::OnCloseClicked);
  Handle<PopupRemoveController> self(this);
  Hide([self] {
    if (!self) return;
    // Both callbacks are cleared before the call, so whatever the owner sets from inside it for a
    // next round survives.
    Callback closed = std::exchange(self->onCloseClick, nullptr);
    self->onRemoveClick = nullptr;
    if (closed) closed();
  });
}

void PopupRemoveController::OnRemoveClicked(int index) {
  if (isHiding || !gameObject().activeSelf()) return;
  DataManager& data = DataManager::Instance();
  if (index < 0 || static_cast<size_t>(index) >= data.fuzzletDatas.size()) return;
  const FuzzletData& record = *data.fuzzletDatas[static_cast<size_t>(index)];
  // An open slot without a creature has nothing to release (the catch went elsewhere).
  if (record.isUnlocked && !record.hasFuzzlet()) return;
  // The back key goes before the hide, otherwise it could still close this popup while the next
  // one is in front.
  RemoveBackKey(&PopupRemoveController::OnCloseClicked);
  Handle<PopupRemoveController> self(this);
  // Read now and carried by value, so the branch taken after the hide matches the slot as it was
  // tapped.
  bool locked = !record.isUnlocked;
  Hide([self, index, locked] {
    if (!self) return;
    if (locked) self->Purchase(index);
    else self->Confirm(index);
  });
}

// The handle caches the search result; the scene is searched again only while the handle is empty.
PopupRemoveConfirmController* PopupRemoveController::ConfirmPopup() {
  if (!popupRemoveConfirmController)
    popupRemoveConfirmController = engine().FindObjectOfType<PopupRemoveConfirmController>(true);
  return popupRemoveConfirmController.get();
}

PopupUnlockFuzzletSlotController* PopupRemoveController::UnlockPopup() {
  if (!popupUnlockFuzzletSlotController)
    popupUnlockFuzzletSlotController = engine().FindObjectOfType<PopupUnlockFuzzletSlotController>(true);
  return popupUnlockFuzzletSlotController.get();
}

// Expects an index that OnRemoveClicked has already checked against the list. If the confirmation
// or the creature's info cannot be found, this popup returns with its callbacks intact, so the
// player is not left without a way on.
void PopupRemoveController::Confirm(int index) {
  PopupRemoveConfirmController* confirm = ConfirmPopup();
  const FuzzletData& record = *DataManager::Instance().fuzzletDatas[static_cast<size_t>(index)];
  const FuzzletInfo* info = record.info();
  if (!confirm || !info) {
    Log::Warning("no release confirmation on this screen");
    Show();
    return;
  }
  Handle<PopupRemoveController> self(this);
  confirm->Show(info->icon, info->fuzzletNane);
  confirm->onYesClicked = [self, index] {
    if (!self) return;
    auto chosen = std::exchange(self->onRemoveClick, nullptr);
    self->onCloseClick = nullptr;
    // false means the slot was freed by a release and not bought. The record itself is not changed
    // here; that is left to the receiver.
    if (chosen) chosen(index, false);
    // The report goes out first and the confirmation stays up for another CONFIRM_HIDE_DELAY (0.3)
    // before it hides. The delayed call holds its own handle, as the popup may be destroyed in
    // between.
    Handle<PopupRemoveConfirmController> popup(self->ConfirmPopup());
    if (!popup) return;
    self->engine()
        .Service<TweenManager>()
        .DelayedCall(CONFIRM_HIDE_DELAY,
                     [popup] {
                       if (popup) popup->Hide();
                     })
        .SetTarget(*popup);
  };
  // Backing out leaves onRemoveClick and onCloseClick set, so the player can choose again.
  confirm->onCloseClicked = [self] {
    if (self) self->Show();
  };
}

// The price is worked out once, here, and the purchase popup both shows and charges that amount.
// Its onFinished comes after it has hidden, so this popup can show again at once when nothing was
// bought.
void PopupRemoveController::Purchase(int index) {
  PopupUnlockFuzzletSlotController* unlock = UnlockPopup();
  if (!unlock) {
    Log::Warning("no slot purchase popup on this screen");
    Show();
    return;
  }
  Handle<PopupRemoveController> self(this);
  unlock->Show(index, SlotPurchase::Price(DataManager::Instance(), DataManager::Context().Catalog().fuzzletInfos));
  unlock->onFinished = [self, index](bool bought) {
    if (!self) return;
    if (!bought) {
      self->Show();
      return;
    }
    auto chosen = std::exchange(self->onRemoveClick, nullptr);
    self->onCloseClick = nullptr;
    if (chosen) chosen(index, true);
  };
}

}  // namespace fz
