/*
 * Asks whether to release a creature and reports the answer through two callbacks. Each is moved
 * out of its member before it runs, so it fires once per assignment. Closing hides the popup first
 * and then calls back; yes calls back at once and leaves the hiding to the callback's owner.
 */
#include "game/creatures/PopupRemoveConfirmController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

void PopupRemoveConfirmController::BindWidgets(WidgetBinder& b) {
  b.Bind(imgIcon, "imgIcon");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(btnYes, "btnYes");
  b.Bind(btnClose, "btnClose");
}

void PopupRemoveConfirmController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  Handle<PopupRemoveConfirmController> self(this);
  btnYes->onClick.AddListener([self] {
    if (self) self->OnYesClicked();
  });
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

void PopupRemoveConfirmController::Show(const std::string& icon, const std::string& name) {
  RegisterBackKey(&PopupRemoveConfirmController::OnCloseClicked);
  PopupBaseController::Show(true);
  txtDescription->SetText("Do you want to release " + name + "!");
  imgIcon->SetSprite(icon);
}

// Also drops the back key, so a caller that hides the popup directly leaves no handler behind.
void PopupRemoveConfirmController::Hide(Callback onFinished) {
  RemoveBackKey(&PopupRemoveConfirmController::OnCloseClicked);
  PopupBaseController::Hide(std::move(onFinished));
}

void PopupRemoveConfirmController::OnYesClicked() {
  // A second tap finds the callback empty and returns.
  Callback yes = std::exchange(onYesClicked, nullptr);
  if (!yes) return;
  // The choice is made: a back key before the hide must not lead back to the replace step.
  onCloseClicked = nullptr;
  RemoveBackKey(&PopupRemoveConfirmController::OnCloseClicked);
  yes();
}

void PopupRemoveConfirmController::OnCloseClicked() {
  // A repeated close during the hide would start it again.
  if (isHiding) return;
  RemoveBackKey(&PopupRemoveConfirmController::OnCloseClicked);
  Handle<PopupRemoveConfirmController> self(this);
  // Calls the base version because the back key is already removed.
  PopupBaseController::Hide([self] {
    if (!self) return;
    Callback closed = std::exchange(self->onCloseClicked, nullptr);
    if (closed) closed();
  });
}

}  // namespace fz
