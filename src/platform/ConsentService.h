#pragma once
// The operations the game needs of an advertising consent service: update what is known of
// the player's consent, read its status, and load a form that asks for it. In this game the
// service answers on the main thread.
#include <functional>
#include <memory>
#include <optional>

#include "platform/ConsentForm.h"
#include "platform/ConsentTypes.h"

namespace fz {

class ConsentFormPresenter;

class ConsentService {
 public:
  using UpdateCallback = std::function<void(std::optional<ConsentError> error)>;
  using LoadCallback = std::function<void(std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error)>;

  virtual ~ConsentService() = default;

  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback onDone) = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual bool isConsentFormAvailable() const = 0;
  virtual void LoadConsentForm(LoadCallback onLoaded) = 0;

  // The player said no to ads altogether (a question only the desktop's own dialog asks;
  // elsewhere the ads network honours the answer by itself).
  virtual bool adsDeclined() const { return false; }
  // A required form waits until the first ad is about to show, instead of opening as soon
  // as it is loaded.
  virtual bool formWaitsForFirstAd() const { return false; }
  // Where a service draws its form with the game's dialog; others ignore it. Not owned.
  virtual void SetFormPresenter(ConsentFormPresenter*) {}
};

}  // namespace fz
