#pragma once
// A loaded interstitial or rewarded video. It can be shown once; the service then raises its
// events (any of them, and the earned reward, may arrive on another thread, so handlers must
// not touch game state directly). Destroy releases it; a destroyed ad cannot be shown.
#include <functional>
#include <string>

#include "platform/AdTypes.h"

namespace fz {

struct FullScreenAdEvents {
  std::function<void(const AdValue&)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
  std::function<void(const AdError&)> onAdFullScreenContentFailed;
};

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual AdKind kind() const = 0;
  // Loaded, not yet shown, not destroyed, and nothing else covers the screen.
  virtual bool CanShowAd() const = 0;
  // Shows it over the game. A rewarded video calls onUserEarnedReward (maybe from another
  // thread) when it has been watched to the end; an interstitial ignores it.
  virtual void Show(std::function<void()> onUserEarnedReward = nullptr) = 0;
  virtual void Destroy() = 0;
  // Which network answered and how, for the log.
  virtual std::string GetResponseInfo() const = 0;
  // Replaces the handlers of this ad's events.
  virtual void SetEvents(FullScreenAdEvents events) = 0;
};

}  // namespace fz
