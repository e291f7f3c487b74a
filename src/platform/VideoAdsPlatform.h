#pragma once
// Which video ads this run has, found on the engine (Service<VideoAdsPlatform>()):
//   Off      no ads service at all: rewarded videos are never ready (the default, so tests
//            and tools never see an ad unless they ask for one);
//   Demo     the desktop's house-ad service (DemoVideoAdsService);
//   Instant  the development environment: no service, and a rewarded video "watched" pays
//            0.1 s after it is asked for.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "platform/VideoAdsService.h"

namespace fz {

enum class AdsMode { Off, Demo, Instant };

class VideoAdsPlatform : public EngineService {
 public:
  explicit VideoAdsPlatform(Engine& engine);
  ~VideoAdsPlatform() override;

  // "off", "demo" or "instant"; none for anything else.
  static std::optional<AdsMode> ParseMode(const std::string& name);
  static const char* NameOf(AdsMode mode);

  // Replaces the mode; the service is kept only in Demo mode (null makes a demo service).
  void Install(AdsMode mode, std::unique_ptr<VideoAdsService> service = nullptr);

  AdsMode mode() const { return mode_; }
  // The ads service, or null when there is none (Off, Instant).
  VideoAdsService* service() const { return service_.get(); }
  bool developmentEnvironment() const { return mode_ == AdsMode::Instant; }

 private:
  Engine& engine_;
  AdsMode mode_ = AdsMode::Off;
  std::unique_ptr<VideoAdsService> service_;
};

}  // namespace fz
