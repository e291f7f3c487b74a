/*
 * Builds the rating prompt and turns its buttons into answers for RateUsManager. Awake attaches
 * the prompt to the ratePrompt slot of ServicePorts, through which it can be asked whether the
 * screen is free and told to open; OnDestroy takes it out again. A button handler gives its answer
 * first and then calls Close, which also releases the back key.
 */
#include "game/ui/PopupRateUsController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/services/RateUsManager.h"
#include "game/services/ServicePorts.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupPorts.h"
#include "game/ui/PopupRewardController.h"
#include "game/ui/PopupRewardSpecialController.h"

namespace fz {

PopupRateUsController* PopupRateUsController::Install(Engine& engine) {
  // A later call returns the copy that is already registered and builds nothing.
  if (PopupRateUsController* made = registered()) return made;
  std::string error;
  auto* popup = engine.Service<Layouts>().BuildWith<PopupRateUsController>(kLayout, nullptr, &error);
  if (!popup) Log::Error("the rating prompt cannot be shown: {}", error);
  return popup;
}

void PopupRateUsController::BindWidgets(WidgetBinder& b) {
  b.Bind(btnRate, "btnRate");
  b.Bind(btnLater, "btnLater");
  b.Bind(btnNever, "btnNever");
}

void PopupRateUsController::Awake() {
  // A copy that is turned away here must not reach the Attach below, or it would take the place of
  // the registered prompt.
  if (!Register(this)) return;
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  SoundOnTouchDown::AddToButtons(gameObject());
  Handle<PopupRateUsController> self(this);
  btnRate->onClick.AddListener([self] { if (self) self->OnRateClicked(); });
  btnLater->onClick.AddListener([self] { if (self) self->OnLaterClicked(); });
  btnNever->onClick.AddListener([self] { if (self) self->OnNeverClicked(); });
  engine().Service<ServicePorts>().ratePrompt.Attach(*this);
}

void PopupRateUsController::OnDestroy() {
  // Looks the service up without requiring it, so destruction also works when ServicePorts is not
  // there.
  if (auto* ports = engine().FindService<ServicePorts>()) ports->ratePrompt.Detach(*this);
}

bool PopupRateUsController::canOpenRatePrompt() const {
  Engine& e = engine();
  if (e.Service<PopupPorts>().mask->isMaskShown()) return false;
  // A popup that does not exist counts as closed. The test is on the active object, so a popup
  // still playing its hide keeps the prompt waiting while its object is active.
  auto open = [](const Component* p) { return p && p->gameObject().activeInHierarchy(); };
  return !open(PopupRewardController::Instance(e)) && !open(PopupRewardSpecialController::Instance(e)) &&
         !open(PopupNoticeController::instance(e));
}

// Does not repeat the checks of canOpenRatePrompt, so the caller has to ask that first; the result
// is true in every case.
bool PopupRateUsController::openRatePrompt() {
  FinishRunningHide();
  RegisterBackKey(&PopupRateUsController::OnLaterClicked);
  PopupBaseController::Show(true);
  return true;
}

void PopupRateUsController::OnRateClicked() {
  // Drops a press that comes when the prompt is not open, so a late second press gives no second
  // answer. Without a manager the prompt still closes.
  if (!isOpen()) return;
  if (RateUsManager* m = RateUsManager::instance()) m->RateApp();
  Close();
}

void PopupRateUsController::OnLaterClicked() {
  if (!isOpen()) return;
  if (RateUsManager* m = RateUsManager::instance()) m->RateLater();
  Close();
}

void PopupRateUsController::OnNeverClicked() {
  if (!isOpen()) return;
  if (RateUsManager* m = RateUsManager::instance()) m->DontRateAgain();
  Close();
}

void PopupRateUsController::Close() {
  // Must name the same method that openRatePrompt registered, whichever button was pressed.
  RemoveBackKey(&PopupRateUsController::OnLaterClicked);
  Hide();
}

}  // namespace fz
