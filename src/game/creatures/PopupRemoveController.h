#pragma once
// The replace step of the catch popup: the three slots, each with its creature (to release
// in the new one's favour, after a confirmation) or, when locked, its price (to buy it for
// the new one). Closing it, the confirmation or the purchase without a choice comes back
// here or, from here, to the catch popup (onCloseClick); a choice reports the slot and
// whether it was bought (onRemoveClick).
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class Image;
class PopupRemoveConfirmController;
class PopupUnlockFuzzletSlotController;
class Text;

class PopupRemoveController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr float CONFIRM_HIDE_DELAY = 0.3f;

  // Found in the loaded scenes when unset.
  Handle<PopupRemoveConfirmController> popupRemoveConfirmController;
  Handle<PopupUnlockFuzzletSlotController> popupUnlockFuzzletSlotController;
  std::function<void(int index, bool isUnlookedNewFuzzletSlot)> onRemoveClick;
  Callback onCloseClick;
  Button* btnRemove1 = nullptr;
  Button* btnRemove2 = nullptr;
  Button* btnRemove3 = nullptr;
  Button* btnClose = nullptr;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  void Show(bool animated = true);
  void OnRemoveClicked(int index);
  void OnCloseClicked();

 private:
  struct SlotView {
    Image* icon = nullptr;
    Text* label = nullptr;
    GameObject* lock = nullptr;
  };
  void Refresh();
  void Confirm(int index);
  void Purchase(int index);
  PopupRemoveConfirmController* ConfirmPopup();
  PopupUnlockFuzzletSlotController* UnlockPopup();

  SlotView views_[3];
};

}  // namespace fz
