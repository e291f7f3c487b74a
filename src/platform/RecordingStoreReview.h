#pragma once
// Test double of StoreReview: the test sets the system level, the store page and the errors
// each step answers; it counts the requests and launches. Every answer comes at once.
#include <string>

#include "platform/StoreReview.h"

namespace fz {

class RecordingStoreReview : public StoreReview {
 public:
  void RequestReviewFlow(RequestCallback onDone) override {
    ++requests;
    if (!onDone) return;
    if (requestError != ReviewErrorCode::NoError) onDone(requestError, std::nullopt);
    else onDone(ReviewErrorCode::NoError, ReviewInfo{"review"});
  }
  void LaunchReviewFlow(const ReviewInfo&, LaunchCallback onDone) override {
    ++launches;
    if (onDone) onDone(launchError);
  }
  int operatingSystemLevel() const override { return systemLevel; }
  std::string StorePageLink(const std::string& applicationId) const override {
    return storePage.empty() ? storePage : storePage + applicationId;
  }

  int systemLevel = 0;
  // Prefix of the page; the application id follows it. Empty: no page.
  std::string storePage = "market://details?id=";
  ReviewErrorCode requestError = ReviewErrorCode::NoError;
  ReviewErrorCode launchError = ReviewErrorCode::NoError;
  int requests = 0;
  int launches = 0;
};

}  // namespace fz
