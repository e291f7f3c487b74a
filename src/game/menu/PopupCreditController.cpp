/*
 * Runs the credits popup: Awake wires the close button and leaves the popup inactive, Show takes
 * the back key, and closing by either way gives the key back before hiding.
 */
#include "game/menu/PopupCreditController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"

namespace fz {

void PopupCreditController::BindWidgets(WidgetBinder& b) { b.Bind(btnClose, "btnClose"); }

void PopupCreditController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  SoundOnTouchDown::AddToButtons(gameObject());
  // The listener holds a handle, so a click after the popup is gone does nothing.
  Handle<PopupCreditController> self(this);
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

void PopupCreditController::Show() {
  PopupBaseController::Show(true);
  RegisterBackKey(&PopupCreditController::OnCloseClicked);
}

void PopupCreditController::OnCloseClicked() {
  RemoveBackKey(&PopupCreditController::OnCloseClicked);
  Hide();
}

}  // namespace fz
