#pragma once
// The store's review flow as the game uses it: ask for a review flow, launch it with what
// the store gave back, both asynchronous (in this game on the main thread). Also what the
// rating prompt falls back on: the operating system's level (0 when it cannot be read) and
// the link of the game's page in the store (empty where the platform has none).
#include <functional>
#include <optional>
#include <string>

namespace fz {

enum class ReviewErrorCode { NoError = 0, NotAvailable, StoreNotFound, RequestFailed, LaunchFailed };

const char* ReviewErrorCodeName(ReviewErrorCode code);

// What a requested review flow hands to its launch.
struct ReviewInfo {
  std::string token;
};

class StoreReview {
 public:
  using RequestCallback = std::function<void(ReviewErrorCode error, std::optional<ReviewInfo> info)>;
  using LaunchCallback = std::function<void(ReviewErrorCode error)>;

  virtual ~StoreReview() = default;
  virtual void RequestReviewFlow(RequestCallback onDone) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback onDone) = 0;
  virtual int operatingSystemLevel() const = 0;
  // The store page of the application with this store id; empty: there is none to open.
  virtual std::string StorePageLink(const std::string& applicationId) const = 0;
};

}  // namespace fz
