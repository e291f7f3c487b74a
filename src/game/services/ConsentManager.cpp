/*
 * Runs the consent step and holds back ads that must wait for its form. C_Consent waits for the
 * ads to start and requests an update; OnUpdated then either finishes or loads the form, and
 * OnFormLoaded shows it, keeps it for the first ad, or finishes. Outcomes meet in Finish, which
 * sets the flags, tells the ads manager and releases the waiting ads. AskBeforeAd is the ads' way
 * in and can itself cause a kept form to show or a new one to load.
 */
#include "game/services/ConsentManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "game/services/AnalyticsInit.h"
#include "game/services/VideoAdsManager.h"
#include "platform/ConsentForm.h"
#include "platform/ConsentService.h"
#include "platform/PlatformServices.h"
#include "platform/VideoAdsPlatform.h"

namespace fz {

namespace {
struct ConsentFlags {
  bool didAskForConsent = false;
  bool didAskForConsentSuccess = false;
  // Raised by ShowForm and lowered by OnDismissed; while it is up, further ads join the waiting
  // list.
  bool isShowingConsentForm = false;
};
ConsentFlags& Flags() { return GameStatics::Of<ConsentFlags>(); }

// Not tagged as under the age of consent, no debug geography, no test devices.
ConsentRequestParameters RequestParameters() { return {}; }
}  // namespace

bool ConsentManager::didAskForConsent() { return Flags().didAskForConsent; }
bool ConsentManager::didAskForConsentSuccess() { return Flags().didAskForConsentSuccess; }
bool ConsentManager::isShowingConsentForm() { return Flags().isShowingConsentForm; }

bool ConsentManager::AdsDeclined(Engine& engine) {
  auto* ads = engine.FindService<VideoAdsPlatform>();
  if (!ads || !ads->service() || !registered()) return false;
  return engine.Service<PlatformServices>().consent().adsDeclined();
}

void ConsentManager::Awake() { KeepFirst(this); }

void ConsentManager::Start() { Begin(); }

// Reached from both Start and OnKept, whichever comes first; started_ turns the second call into a
// no-op.
void ConsentManager::Begin() {
  // Found before its object is active, it starts from Start instead.
  if (started_ || instance() != this || !gameObject().activeInHierarchy()) return;
  started_ = true;
  StartRoutine(C_Consent());
}

ConsentService& ConsentManager::service() const { return engine().Service<PlatformServices>().consent(); }

bool ConsentManager::HasAdsService() const {
  auto* ads = engine().FindService<VideoAdsPlatform>();
  return ads && ads->service();
}

Routine ConsentManager::C_Consent() {
  Log::Info("consent: waiting for the video ads to start before asking for consent");
  // The service is tested first, so a run without ads leaves the wait at once instead of waiting
  // for a manager to report itself started.
  co_await WaitUntil([this] {
    if (!HasAdsService()) return true;
    VideoAdsManager* ads = VideoAdsManager::instance();
    return ads && ads->isInited;
  });
  if (!HasAdsService()) {
    // Nothing will ever start: waiting would hold the step open for good.
    Log::Info("consent: there are no video ads, so there is nothing to ask");
    Finish(false);
    co_return;
  }
  Handle<ConsentManager> self(this);
  service().RequestConsentInfoUpdate(RequestParameters(), [self](std::optional<ConsentError> error) {
    if (self) self->OnUpdated(error);
  });
}

void ConsentManager::OnUpdated(const std::optional<ConsentError>& error) {
  if (error) {
    Log::Warning("consent: the consent information could not be updated: {}", error->message);
    Finish(false);
    return;
  }
  ConsentService& s = service();
  // Consent that is already obtained ends the step as a success with no form. With no form
  // available the step ends without success, even if consent is required.
  if (s.consentStatus() == ConsentStatus::Obtained) {
    Finish(true);
    return;
  }
  if (s.isConsentFormAvailable()) {
    LoadConsentForm(false);
    return;
  }
  Finish(false);
}

void ConsentManager::LoadConsentForm(bool forceShow) {
  forceShowConsentForm = forceShow;
  Handle<ConsentManager> self(this);
  service().LoadConsentForm([self](std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error) {
    if (self) self->OnFormLoaded(std::move(form), error);
  });
}

void ConsentManager::OnFormLoaded(std::shared_ptr<ConsentForm> form, const std::optional<ConsentError>& error) {
  if (error || !form) {
    Log::Warning("consent: the consent form could not be loaded: {}", error ? error->message : "no form");
    Finish(false);
    return;
  }
  // Kept even when the next test decides not to show it.
  _consentForm = std::move(form);
  ConsentService& s = service();
  if (s.consentStatus() != ConsentStatus::Required && !forceShowConsentForm) {
    Finish(false);
    return;
  }
  // This return skips Finish, so the consent step still counts as unfinished until the form has
  // been shown and dismissed.
  if (!forceShowConsentForm && s.formWaitsForFirstAd() && waitingAds_.empty()) {
    formWaiting_ = true;
    Log::Info("consent: the consent form waits for the first ad");
    return;
  }
  ShowForm();
}

void ConsentManager::ShowForm() {
  if (isShowingConsentForm() || !_consentForm) return;
  formWaiting_ = false;
  Flags().isShowingConsentForm = true;
  engine().time().SetTimeScale(1);
  // The local copy keeps the form alive through Show, even if the dismissal comes at once and
  // OnDismissed resets the member.
  std::shared_ptr<ConsentForm> form = _consentForm;
  Handle<ConsentManager> self(this);
  form->Show([self](std::optional<ConsentError> error) {
    if (self) self->OnDismissed(error);
  });
}

void ConsentManager::OnDismissed(const std::optional<ConsentError>& error) {
  Flags().isShowingConsentForm = false;
  _consentForm.reset();  // a form is shown once
  if (error) Log::Info("consent: the form ended without consent: {}", error->message);
  AnalyticsInit::LogEvent(engine(), "ad_consent",
                          {{"answered", !error}, {"declined", !error && service().adsDeclined()}});
  Finish(!error);
}

// The ads manager hears of the change before the waiting ads are released. Success and permission
// differ: a form answered with a refusal sets didAskForConsentSuccess, yet the waiting ads receive
// false.
void ConsentManager::Finish(bool success) {
  ConsentFlags& f = Flags();
  f.didAskForConsent = true;
  if (success) f.didAskForConsentSuccess = true;
  if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->OnConsentChanged();
  RunWaitingAds(success && !AdsDeclined(engine()));
}

// The list is emptied before the first call, so a callback that asks for another ad adds to a
// fresh list and is not run in this round.
void ConsentManager::RunWaitingAds(bool go) {
  for (auto& then : std::exchange(waitingAds_, {}))
    if (then) then(go);
}

bool ConsentManager::IsEditAvailable() const {
  ConsentStatus status = service().consentStatus();
  if (status != ConsentStatus::Required && status != ConsentStatus::Obtained) return false;
  return service().isConsentFormAvailable();
}

// Returns true in three cases: the form is on screen, a loaded form is waiting for this ad, or a
// form that is still required can be loaded again. In each, the callback is queued before anything
// is shown or loaded, so even an immediate answer finds it.
bool ConsentManager::AskBeforeAd(std::function<void(bool go)> then) {
  if (!HasAdsService()) return false;
  if (isShowingConsentForm()) {
    waitingAds_.push_back(std::move(then));
    return true;
  }
  if (formWaiting_ && _consentForm) {
    waitingAds_.push_back(std::move(then));
    ShowForm();
    return true;
  }
  // An earlier dialog went unanswered: the next ad asks again.
  ConsentService& s = service();
  if (didAskForConsent() && s.formWaitsForFirstAd() && s.consentStatus() == ConsentStatus::Required &&
      s.isConsentFormAvailable()) {
    waitingAds_.push_back(std::move(then));
    LoadConsentForm(true);
    return true;
  }
  return false;
}

}  // namespace fz
