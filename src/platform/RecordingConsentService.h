#pragma once
// Test double of ConsentService: the test sets the status, the form's availability and the
// errors; it keeps the update requests and the forms it handed out. Quiet by default: consent
// is not required and there is no form, so the consent step ends at once.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ConsentService.h"

namespace fz {

class RecordingConsentForm : public ConsentForm {
 public:
  void Show(DismissedCallback onDismissed) override {
    ++shows;
    dismissed = std::move(onDismissed);
  }
  // The player closes it: completed (no error) or not.
  void Dismiss(std::optional<ConsentError> error = std::nullopt) {
    if (auto d = std::exchange(dismissed, nullptr)) d(error);
  }
  int shows = 0;
  DismissedCallback dismissed;
};

class RecordingConsentService : public ConsentService {
 public:
  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback onDone) override {
    requests.push_back(parameters);
    if (answerUpdatesAtOnce) {
      if (onDone) onDone(updateError);
    } else {
      pendingUpdate = std::move(onDone);
    }
  }
  ConsentStatus consentStatus() const override { return status; }
  bool isConsentFormAvailable() const override { return formAvailable; }
  void LoadConsentForm(LoadCallback onLoaded) override {
    ++formLoads;
    if (!onLoaded) return;
    if (loadError) {
      onLoaded(nullptr, loadError);
      return;
    }
    forms.push_back(std::make_shared<RecordingConsentForm>());
    onLoaded(forms.back(), std::nullopt);
  }
  bool adsDeclined() const override { return declined; }
  bool formWaitsForFirstAd() const override { return waitsForFirstAd; }

  // Answers a held update request.
  void FinishUpdate(std::optional<ConsentError> error = std::nullopt) {
    if (auto d = std::exchange(pendingUpdate, nullptr)) d(error);
  }
  RecordingConsentForm* lastForm() { return forms.empty() ? nullptr : forms.back().get(); }

  ConsentStatus status = ConsentStatus::NotRequired;
  bool formAvailable = false;
  bool declined = false;
  bool waitsForFirstAd = false;
  bool answerUpdatesAtOnce = true;
  std::optional<ConsentError> updateError;
  std::optional<ConsentError> loadError;
  std::vector<ConsentRequestParameters> requests;
  UpdateCallback pendingUpdate;
  int formLoads = 0;
  std::vector<std::shared_ptr<RecordingConsentForm>> forms;
};

}  // namespace fz
