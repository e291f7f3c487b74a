/*
 * Gathers the state of the video ads into one JSON object, leaving out keys whose source does not
 * exist.
 */
#include "game/services/AdsState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/services/VideoAdsManager.h"
#include "platform/AdCardHost.h"
#include "platform/VideoAdsService.h"
#include "platform/VideoAdsPlatform.h"

namespace fz {

nlohmann::json AdsState::Build(Engine& engine) {
  nlohmann::json s = nlohmann::json::object();
  auto* platform = engine.FindService<VideoAdsPlatform>();
  s["mode"] = VideoAdsPlatform::NameOf(platform ? platform->mode() : AdsMode::Off);
  // With no manager these four keys are absent, which a reader can tell apart from false.
  if (VideoAdsManager* m = VideoAdsManager::instance()) {
    s["inited"] = m->isInited;
    s["rewardedReady"] = m->IsRewardedVideoReady();
    s["interstitialReady"] = m->IsInterstitialReady();
    s["rewardedOnScreen"] = m->IsRewardedVideoOnScreen();
  }
  AdCardHost* demo = platform && platform->service() ? platform->service()->cardHost() : nullptr;
  if (demo) {
    // Three cases: no key when the service has no card host, null while the card is hidden, an
    // object while it shows.
    s["card"] = demo->showing() ? nlohmann::json{{"kind", demo->showingKind() == AdKind::Rewarded ? "rewarded" : "interstitial"},
                                                 {"secondsLeft", demo->secondsLeft()}}
                                : nlohmann::json(nullptr);
  }
  return s;
}

}  // namespace fz
