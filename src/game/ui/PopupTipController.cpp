/*
 * Runs a hint popup that can be answered in two ways. OK reports "don't show again" and then joins
 * the plain close path, while the close button and back key enter that path directly. Closing is
 * asynchronous: the caller's callbacks are cleared and the closing one run when the hide finishes.
 */
#include "game/ui/PopupTipController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

void PopupTipController::BindWidgets(WidgetBinder& b) {
  b.Bind(txtDescription, "txtDescription");
  b.Bind(toggleDontShowAgain, "toggleDontShowAgain");
}

void PopupTipController::Awake() {
  if (!Register(this)) return;
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  WidgetBinder extra(gameObject(), "PopupTipController");
  Button* b = nullptr;
  if (extra.BindOptional(b, "btnOkay")) b->onClick.AddListener([this] { OnOkayClicked(); });
  if (extra.BindOptional(b, "btnClose")) b->onClick.AddListener([this] { OnCloseClicked(); });
  // Ticking the box is saying OK.
  toggleDontShowAgain->onValueChanged.AddListener([this](bool on) {
    // Only a tick on an open popup counts; unticking does nothing.
    if (on && isOpen()) OnOkayClicked();
  });
}

// Callers set the callbacks after this returns, because the end of an earlier close clears both
// members.
void PopupTipController::Show(const std::string& description) {
  FinishRunningHide();
  RegisterBackKey(&PopupTipController::OnCloseClicked);
  PopupBaseController::Show(true);
  txtDescription->SetText(description);
  toggleDontShowAgain->SetIsOnWithoutNotify(false);
}

void PopupTipController::OnOkayClicked() {
  if (!isOpen()) return;
  // Runs a copy, so the callback may reassign or clear the member while it is executing.
  if (Callback seen = onDontShowAgainClicked) seen();
  // Set without notifying, otherwise the tick listener would call OnOkayClicked again.
  toggleDontShowAgain->SetIsOnWithoutNotify(true);
  OnCloseClicked();
}

void PopupTipController::OnCloseClicked() {
  // The hide may finish after the popup is gone, so the lambda holds a handle and checks it first.
  Handle<PopupTipController> self(this);
  Hide([self] {
    if (!self) return;
    // Forgotten first, so a tip shown again from onClosed keeps its new callbacks.
    Callback closed = std::exchange(self->onClosed, nullptr);
    self->onDontShowAgainClicked = nullptr;
    if (closed) closed();
  });
}

// The back key is released here rather than in OnCloseClicked, so a direct call to Hide drops it
// too.
void PopupTipController::Hide(Callback onFinished) {
  RemoveBackKey(&PopupTipController::OnCloseClicked);
  PopupBaseController::Hide(std::move(onFinished));
}

}  // namespace fz
