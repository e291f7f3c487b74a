#pragma once
// The desktop's consent service: the game's own dialog asks once whether the game may show
// its videos, and the answer is kept in the stored settings (kAnswerSetting: 1 allowed,
// 0 declined; anything else, or nothing, is not yet answered). Answered either way, the
// status is Obtained; unanswered it is Required, and the form waits for the first ad.
// The form is the game's dialog (a ConsentFormPresenter); without one there is no form.
// Answers come at once, on the calling (main) thread.
#include <memory>

#include "platform/ConsentService.h"

namespace fz {

class SettingsStore;

class DesktopConsentService : public ConsentService {
 public:
  static constexpr const char* kAnswerSetting = "Consent.ads";

  explicit DesktopConsentService(SettingsStore& settings);
  ~DesktopConsentService() override;

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback onDone) override;
  // Unknown until the first update.
  ConsentStatus consentStatus() const override;
  bool isConsentFormAvailable() const override;
  // A form that opens the presenter's dialog; an error without a presenter.
  void LoadConsentForm(LoadCallback onLoaded) override;
  bool adsDeclined() const override;
  bool formWaitsForFirstAd() const override { return true; }
  void SetFormPresenter(ConsentFormPresenter* presenter) override;

  struct Core;

 private:
  std::shared_ptr<Core> core_;  // shared with the forms it loaded, which may outlive it
};

}  // namespace fz
