/*
 * Asks the consent question and hands back one answer per request. OpenConsentForm stores the
 * caller's function and shows the dialog; the buttons and the back key all go through Answer,
 * which takes that function and runs it when the hide ends. Install connects the dialog to the
 * consent service, and OnDestroy disconnects it.
 */
#include "game/ui/PopupConsentController.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "platform/ConsentService.h"
#include "platform/PlatformServices.h"

namespace fz {

PopupConsentController* PopupConsentController::Install(Engine& engine) {
  if (PopupConsentController* made = registered()) return made;
  std::string error;
  auto* popup = engine.Service<Layouts>().BuildWith<PopupConsentController>(kLayout, nullptr, &error);
  if (!popup) {
    Log::Error("the consent dialog cannot be shown: {}", error);
    return nullptr;
  }
  engine.Service<PlatformServices>().consent().SetFormPresenter(popup);
  return popup;
}

void PopupConsentController::BindWidgets(WidgetBinder& b) {
  b.Bind(txtMessage, "txtMessage");
  b.Bind(btnAllow, "btnAllow");
  b.Bind(btnDecline, "btnDecline");
}

void PopupConsentController::Awake() {
  if (!Register(this)) return;
  // Has to precede the base Awake, which hooks the hide event to whatever animator it finds.
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  SoundOnTouchDown::AddToButtons(gameObject());
  Handle<PopupConsentController> self(this);
  btnAllow->onClick.AddListener([self] { if (self) self->OnAllowClicked(); });
  btnDecline->onClick.AddListener([self] { if (self) self->OnDeclineClicked(); });
}

void PopupConsentController::OnDestroy() {
  // A second copy that failed to register must not take the form away from the registered one.
  if (instance() != this) return;
  // Services may already be gone when the engine itself is torn down.
  if (auto* platform = engine().FindService<PlatformServices>()) platform->consent().SetFormPresenter(nullptr);
}

void PopupConsentController::OpenConsentForm(std::function<void(ConsentAnswer)> onAnswered) {
  // A question still open is closed unanswered first: each caller hears once.
  if (auto earlier = std::exchange(onAnswered_, nullptr)) earlier(ConsentAnswer::Dismissed);
  onAnswered_ = std::move(onAnswered);
  // An answer given just before is still waiting in the running hide's callback, not in
  // onAnswered_; this delivers it before the dialog opens again.
  FinishRunningHide();
  RegisterBackKey(&PopupConsentController::OnCloseClicked);
  PopupBaseController::Show(true);
}

void PopupConsentController::Answer(ConsentAnswer answer) {
  // A second click during the hide finds isOpen false and is dropped, so the first answer stands.
  if (!isOpen()) return;
  RemoveBackKey(&PopupConsentController::OnCloseClicked);
  auto then = std::exchange(onAnswered_, nullptr);
  Hide([then, answer] {
    if (then) then(answer);
  });
}

}  // namespace fz
