#pragma once
// The purchase of a locked creature slot for diamonds, opened by a slot's padlock and by the
// replace step of the catch popup. OK buys (too few diamonds: the diamond shop opens and the
// popup stays, its price in the not-enough colour); close or the back key leaves, and once
// hidden onFinished learns whether the slot was bought.
#include <functional>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class Text;

class PopupUnlockFuzzletSlotController : public PopupBaseController, public LayoutBound {
 public:
  std::function<void(bool)> onFinished;
  Text* txtPrice = nullptr;
  Button* btnOk = nullptr;
  Button* btnClose = nullptr;
  int priceUnlock = 0;
  int index = 0;
  bool isUnlocked = false;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  void Show(int index, int priceUnlock);
  using PopupBaseController::Show;
  void OnOkClicked();
  void OnCloseClicked();
  // Colours the price by what the player holds now.
  void RefreshPriceColor();
};

}  // namespace fz
