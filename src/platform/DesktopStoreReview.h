#pragma once
// The desktop has no store with a review flow: requests answer NotAvailable and the system
// level reads 0, so the rating prompt opens the game's page instead. That page is a web page
// set in the stored settings (kStorePageSetting, an http or https link); with none, or with
// anything else there, there is no page (a bad value is reported once).
#include "platform/StoreReview.h"

namespace fz {

class SettingsStore;

class DesktopStoreReview : public StoreReview {
 public:
  static constexpr const char* kStorePageSetting = "RateUs.storePage";

  explicit DesktopStoreReview(const SettingsStore& settings) : settings_(settings) {}

  void RequestReviewFlow(RequestCallback onDone) override;
  void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback onDone) override;
  int operatingSystemLevel() const override { return 0; }
  // The configured web page; the application id is not used.
  std::string StorePageLink(const std::string& applicationId) const override;

  // A link the page setting may hold: http or https, no spaces or control characters.
  static bool IsWebPage(const std::string& link);

 private:
  const SettingsStore& settings_;
  mutable std::string toldBad_;
};

}  // namespace fz
