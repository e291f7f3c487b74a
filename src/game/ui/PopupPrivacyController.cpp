/*
 * Shows the stored privacy choices and hands changes to the services that keep them. Show opens
 * the page and calls Refresh, which reads the choices anew, so the page holds no copy that could
 * go stale. A press on the ad choices only opens the consent dialog; its answer comes back through
 * Update, which notices the dialog closing and refreshes again.
 */
#include "game/ui/PopupPrivacyController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/services/AnalyticsInit.h"
#include "game/services/ConsentManager.h"
#include "platform/ConsentService.h"
#include "platform/PlatformServices.h"
#include "platform/VideoAdsPlatform.h"

namespace fz {

void PopupPrivacyController::BindWidgets(WidgetBinder& b) {
  b.Bind(toggleAnalytics, "toggleAnalytics");
  b.Bind(txtAnalyticsLabel, "txtAnalyticsLabel");
  b.Bind(txtAnalyticsNote, "txtAnalyticsNote");
  b.Bind(txtAdsState, "txtAdsState");
  b.Bind(btnAdChoices, "btnAdChoices");
  b.Bind(btnClose, "btnClose");
}

void PopupPrivacyController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  SoundOnTouchDown::AddToButtons(gameObject());
  txtAnalyticsLabel->SetText(AnalyticsInit::kOptInLabel);
  txtAnalyticsNote->SetText(AnalyticsInit::kOptInNote);
  Handle<PopupPrivacyController> self(this);
  toggleAnalytics->onValueChanged.AddListener([self](bool on) {
    if (self) self->OnToggleAnalyticsValueChanged(on);
  });
  btnAdChoices->onClick.AddListener([self] { if (self) self->OnAdChoicesClicked(); });
  btnClose->onClick.AddListener([self] { if (self) self->OnCloseClicked(); });
  // The page wires itself first and then stays hidden until Show.
  gameObject().SetActive(false);
}

void PopupPrivacyController::Show() {
  RegisterBackKey(&PopupPrivacyController::OnCloseClicked);
  PopupBaseController::Show(true);
  Refresh();
}

void PopupPrivacyController::Refresh() {
  // Set without notifying, otherwise drawing the page would call OnToggleAnalyticsValueChanged and
  // write the choice back.
  toggleAnalytics->SetIsOnWithoutNotify(AnalyticsInit::OptedIn(engine()));
  auto* ads = engine().FindService<VideoAdsPlatform>();
  ConsentManager* consent = ConsentManager::instance();
  // A missing ads platform, a platform without a service and a missing consent manager all read as
  // a game without videos, and the consent service is not asked.
  if (!ads || !ads->service() || !consent) {
    txtAdsState->SetText(kNoAdsText);
    btnAdChoices->gameObject().SetActive(false);
    return;
  }
  ConsentService& service = engine().Service<PlatformServices>().consent();
  // The order matters: a refusal wins even while the status is Required, and any other status
  // falls through to the allowed text.
  if (service.adsDeclined()) txtAdsState->SetText(kAdsDeclinedText);
  else if (service.consentStatus() == ConsentStatus::Required) txtAdsState->SetText(kAdsNotAskedText);
  else txtAdsState->SetText(kAdsAllowedText);
  btnAdChoices->gameObject().SetActive(consent->IsEditAvailable());
}

void PopupPrivacyController::Update() {
  // The consent dialog answers over this page; what it says follows the answer.
  bool showing = ConsentManager::isShowingConsentForm();
  // Acts only on the change from showing to not showing: over three frames of true, true, false,
  // Refresh runs once, in the third.
  if (wasAsking_ && !showing) Refresh();
  wasAsking_ = showing;
}

void PopupPrivacyController::OnToggleAnalyticsValueChanged(bool on) {
  // A change that arrives while the page is not open is not stored.
  if (!isOpen()) return;
  AnalyticsInit::SetOptedIn(engine(), on);
}

void PopupPrivacyController::OnAdChoicesClicked() {
  if (!isOpen() || ConsentManager::isShowingConsentForm()) return;
  // Asked again at the press, because the answer may have changed since Refresh showed the button.
  if (ConsentManager* consent = ConsentManager::instance(); consent && consent->IsEditAvailable())
    consent->LoadConsentForm(true);
}

void PopupPrivacyController::OnCloseClicked() {
  RemoveBackKey(&PopupPrivacyController::OnCloseClicked);
  Hide();
}

}  // namespace fz
