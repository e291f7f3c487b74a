/*
 * Drives a popup's showings and hides through isHiding, isTemporaryHide and the object's active
 * flag. Show and StartHide set the flags and trigger the animator. OnHideFinished then deactivates
 * the popup and runs the callbacks; it is reached from the animation's event, at once when nothing
 * can play, or from a Show that cuts a running hide short.
 */
#include "game/ui/PopupBaseController.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/GameInformation.h"

namespace fz {

void PopupBaseController::Awake() { HookAnimator(); }

void PopupBaseController::EnsureAnimator(const char* machine) {
  if (animator || (animator = gameObject().GetComponentInChildren<Animator>(true))) return;
  AnimatorSystem& system = engine().Service<AnimatorSystem>();
  animator = gameObject().AddComponent<Animator>(system.Controller(machine));
  if (system.defaultAlphaWriter()) return;
  // The fade goes to the popup's canvas group, which carries it down to every widget.
  animator->SetAlphaWriter([](GameObject& target, float alpha) {
    if (auto* group = target.GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
  });
}

// The search happens once: hooked_ is set even when no animator is found. EnsureAnimator therefore
// has to run before the first call, or the animator it adds never reports the end of a hide.
void PopupBaseController::HookAnimator() {
  if (hooked_) return;
  hooked_ = true;
  if (!animator) animator = gameObject().GetComponentInChildren<Animator>(true);
  if (!animator) return;
  Handle<PopupBaseController> self(this);
  animator->SetEventHandler("OnHideFinished", [self] {
    if (self) self->OnHideFinished();
  });
}

bool PopupBaseController::isOpen() const { return gameObject().activeSelf() && !isHiding; }

void PopupBaseController::FinishRunningHide() {
  if (isHiding && gameObject().activeSelf()) OnHideFinished();
}

void PopupBaseController::Show(bool animated) {
  HookAnimator();
  // Runs the old showing's callbacks first. An onClosed set before Show could be used up here, so
  // openers set it afterwards.
  FinishRunningHide();
  ++showSerial_;
  isHiding = false;
  isTemporaryHide = false;
  PlayOpenSound();
  // Read after FinishRunningHide: a popup caught in mid-hide is inactive by now and plays "Show"
  // again, while one that was open gets no trigger.
  bool wasInactive = !gameObject().activeSelf();
  gameObject().SetActive(true);
  if (wasInactive && animator) animator->SetTrigger(animated ? "Show" : "Idle");
}

void PopupBaseController::Hide(Callback onFinished) { StartHide(std::move(onFinished), false); }

void PopupBaseController::HideTemporary(Callback onFinished) { StartHide(std::move(onFinished), true); }

void PopupBaseController::StartHide(Callback onFinished, bool temporary) {
  HookAnimator();
  if (isHiding) return;
  isHiding = true;
  isTemporaryHide = temporary;
  onHideFinished = std::move(onFinished);
  if (!temporary) PlayCloseSound();
  // Only the animation's end deactivates; with nothing to play, that end is now.
  if (animator && animator->isActiveAndEnabled()) animator->SetTrigger("Hide");
  else OnHideFinished();
}

void PopupBaseController::OnHideFinished() {
  gameObject().SetActive(false);
  // Cleared before the callbacks, so that one calling Show starts a new showing and does not end
  // this hide a second time.
  isHiding = false;
  Handle<PopupBaseController> self(this);
  if (!isTemporaryHide) {
    // Emptied before the call, so an onClosed set from inside the callback is kept for the next
    // showing.
    Callback closed = std::exchange(onClosed, nullptr);
    if (closed) closed();
  }
  // onClosed may have destroyed the popup, and then its members must not be touched.
  if (!self) return;
  Callback finished = std::exchange(onHideFinished, nullptr);
  if (finished) finished();
}

void PopupBaseController::PlayOpenSound() {
  const GameInformation* info = GameInformation::Instance();
  engine().Service<SoundManager>().Play(info ? info->soundCollection.popupOpen : SoundCollection{}.popupOpen);
}

void PopupBaseController::PlayCloseSound() {
  const GameInformation* info = GameInformation::Instance();
  engine().Service<SoundManager>().Play(info ? info->soundCollection.popupClose : SoundCollection{}.popupClose);
}

}  // namespace fz
