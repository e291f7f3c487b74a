#pragma once
// The operations the game needs of a video ads network: initialize, build a request, load
// an interstitial or a rewarded video for an ad unit. Load answers and ad events may come
// from any thread; callers move them to the main thread themselves.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AdTypes.h"
#include "platform/FullScreenAd.h"

namespace fz {

class AdCardHost;

class VideoAdsService {
 public:
  // The ad, or none with the error.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

  virtual ~VideoAdsService() = default;

  // Where the platform can, the game pauses while a full-screen ad is open.
  virtual void SetPauseAppWhileFullScreen(bool on) = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual AdRequest BuildRequest() const { return {}; }
  virtual void Load(AdKind kind, const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) = 0;
  // The card the game draws this service's ads on, when it needs one (null: none).
  virtual AdCardHost* cardHost() { return nullptr; }
};

}  // namespace fz
