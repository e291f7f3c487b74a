#pragma once
// Asks for advertising consent through the platform's consent service, once per run, after
// the video ads service has started. With no ads service there is nothing to ask: the step
// ends at once. A service whose form waits for the first ad (the desktop's own dialog) keeps
// the loaded form until an ad is about to show; the ad waits for the answer, and shows only
// if the player did not decline. Until such a dialog is answered, each ad asks again.
// The flags only ever go from false to true and are the running game's.
// Long-lived: the first manager registers itself, starts and survives scene changes; a later
// copy removes itself.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PersistentSingleton.h"
#include "platform/ConsentTypes.h"

namespace fz {

class ConsentForm;
class ConsentService;
class Engine;

class ConsentManager : public Component, public PersistentSingleton<ConsentManager> {
 public:
  // The consent step has finished, whatever its outcome.
  static bool didAskForConsent();
  // Consent was obtained, or the form was completed without error.
  static bool didAskForConsentSuccess();
  // The consent form is on screen.
  static bool isShowingConsentForm();

  // The registered manager, or null.
  static ConsentManager* instance() { return registered(); }
  // The registered manager; else the first in the loaded scenes, kept and started.
  static ConsentManager* Instance(Engine& engine) { return Find(engine); }
  // The player said no to ads on this platform's own question (false with no ads service
  // or no manager).
  static bool AdsDeclined(Engine& engine);

  std::shared_ptr<ConsentForm> _consentForm;
  bool forceShowConsentForm = false;  // show the form even when consent is not required

  // Loads the form; shows it when consent is required or forceShow is set.
  void LoadConsentForm(bool forceShow);
  // Whether the player can look at the form again (status required or obtained, and a form).
  bool IsEditAvailable() const;
  static bool isEnableInRemoteConfig() { return true; }

  // Called by the ads manager before an ad shows. True when the ad must wait for the consent
  // form; then(go) runs once the form is dismissed, go false when the ad must not show (no
  // answer, an error, or ads declined). False: show the ad now (then is not kept).
  bool AskBeforeAd(std::function<void(bool go)> then);
  // A form waits for the first ad.
  bool formWaiting() const { return formWaiting_; }

  void Awake() override;
  void Start() override;
  void OnKept() { Begin(); }

 private:
  void Begin();
  Routine C_Consent();
  void OnUpdated(const std::optional<ConsentError>& error);
  void OnFormLoaded(std::shared_ptr<ConsentForm> form, const std::optional<ConsentError>& error);
  void ShowForm();
  void OnDismissed(const std::optional<ConsentError>& error);
  void Finish(bool success);
  void RunWaitingAds(bool go);
  bool HasAdsService() const;
  ConsentService& service() const;

  bool started_ = false;
  bool formWaiting_ = false;
  std::vector<std::function<void(bool)>> waitingAds_;
};

}  // namespace fz
