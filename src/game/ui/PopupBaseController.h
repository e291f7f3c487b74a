#pragma once
// Base of every popup: hidden until a feature shows it; showing plays the opening sound and
// the "Show" animation (or "Idle", for no animation), hiding plays "Hide" and the closing
// sound, and the end of "Hide" (OnHideFinished) deactivates the popup and then calls the
// opener back: first onClosed (not after a temporary hide), then the callback given to that
// hide, each once. A Hide while one is running is dropped with its callback.
// The animator is the first Animator on the popup or below it; its "OnHideFinished" event
// ends the hide. A popup without one ends a hide at once.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fz {

class Animator;

class PopupBaseController : public Component {
 public:
  using Callback = std::function<void()>;
  // The state machine of the shared popups (assets/anim/popup_window.json).
  static constexpr const char* kPopupMachine = "popup_window";

  Callback onClosed;       // set by the opener after Show; runs after a real hide
  Handle<Animator> animator;
  Callback onHideFinished;  // the callback of the running (or last) hide
  bool isHiding = false;
  bool isTemporaryHide = false;

  // Activates the popup with the opening sound; a popup that was inactive plays "Show"
  // (animated) or "Idle". One still hiding ends that hide first, so its callbacks keep
  // their order and the new showing is not undone by the old hide's end.
  void Show(bool animated = true);
  virtual void Hide(Callback onFinished = nullptr);
  // As Hide, silently, and onClosed does not run: the popup steps aside and comes back.
  void HideTemporary(Callback onFinished = nullptr);
  // The end of the hide; also called directly to close at once without animation.
  void OnHideFinished();

  // Counts the Show calls: a reward that arrives later checks it still belongs here.
  uint64_t showSerial() const { return showSerial_; }
  // Showing and not on its way out.
  bool isOpen() const;

  void Awake() override;

 protected:
  // The sound items the catalog names for opening and closing.
  void PlayOpenSound();
  void PlayCloseSound();
  // Puts the named state machine on the popup when it has no animator (layouts carry none).
  void EnsureAnimator(const char* machine);
  // A running hide ends now (derived Show calls it before laying out new content).
  void FinishRunningHide();
  // Pushes close on the back-key stack, first taking off any earlier entry of it, so a
  // popup shown twice holds one entry.
  template <class T>
  void RegisterBackKey(void (T::*close)());
  template <class T>
  void RemoveBackKey(void (T::*close)());

 private:
  void StartHide(Callback onFinished, bool temporary);
  void HookAnimator();

  uint64_t showSerial_ = 0;
  bool hooked_ = false;
};

}  // namespace fz

#include "game/ui/PopupBaseController.inl"
