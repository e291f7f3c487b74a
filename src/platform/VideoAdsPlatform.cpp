/*
 * Holds the run's ads mode and, in Demo mode alone, the service that goes with it.
 */
#include "platform/VideoAdsPlatform.h"

#include "platform/DemoVideoAdsService.h"
#include "platform/VideoAdsService.h"

namespace fz {

VideoAdsPlatform::VideoAdsPlatform(Engine& engine) : engine_(engine) {}
VideoAdsPlatform::~VideoAdsPlatform() = default;

// The match is exact and case-sensitive, so "Demo" gives none.
std::optional<AdsMode> VideoAdsPlatform::ParseMode(const std::string& name) {
  if (name == "off") return AdsMode::Off;
  if (name == "demo") return AdsMode::Demo;
  if (name == "instant") return AdsMode::Instant;
  return std::nullopt;
}

const char* VideoAdsPlatform::NameOf(AdsMode mode) {
  switch (mode) {
    case AdsMode::Off: return "off";
    case AdsMode::Demo: return "demo";
    case AdsMode::Instant: return "instant";
  }
  return "off";
}

void VideoAdsPlatform::Install(AdsMode mode, std::unique_ptr<VideoAdsService> service) {
  mode_ = mode;
  // The old service is destroyed even if the mode stays the same; pointers taken from service()
  // earlier are then invalid.
  service_.reset();
  // In the other modes a service passed in is destroyed with the parameter.
  if (mode != AdsMode::Demo) return;
  service_ = service ? std::move(service) : std::make_unique<DemoVideoAdsService>(engine_);
}

}  // namespace fz
