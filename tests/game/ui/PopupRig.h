#pragma once
// An engine on a manual clock with what popups use: the animator system with the game's
// machines, a sound manager that records what it plays, the back-key controller, and the
// video ads over a service the test steers (or the development environment).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"
#include "game/core/PressBackKeyController.h"
#include "game/services/VideoAdsManager.h"
#include "platform/VideoAdsPlatform.h"
#include "support/FakeVideoAdsService.h"

namespace fz::test {

class PopupRig {
 public:
  explicit PopupRig(AdsMode mode = AdsMode::Demo) {
    engine.Service<AnimatorSystem>().SetAssetDir(FUZZLET_ASSET_DIR);
    auto rec = std::make_unique<RecordingAudio>();
    audio = rec.get();
    engine.AddService(std::make_unique<SoundManager>(engine, std::move(rec))).LoadIndex(FUZZLET_ASSET_DIR);
    auto fake = std::make_unique<FakeVideoAdsService>();
    if (mode == AdsMode::Demo) ads = fake.get();
    engine.Service<VideoAdsPlatform>().Install(mode, mode == AdsMode::Demo ? std::move(fake) : nullptr);
    backKey = engine.CreateGameObject("PressBackKeyController")->AddComponent<PressBackKeyController>();
    videoAds = engine.CreateGameObject("VideoAdsManager")->AddComponent<VideoAdsManager>();
  }
  ~PopupRig() { VideoAdsManager::ResetForTest(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Escape pressed and released, then the frame that handles it.
  void BackKey() {
    engine.Service<Input>().InjectKey(Key::Escape, true);
    Frames(1);
    engine.Service<Input>().InjectKey(Key::Escape, false);
    Frames(1);
    Seconds(0.25);  // the key rests after a handled press
  }
  // A rewarded video loaded by the fake service and handed to the manager.
  std::shared_ptr<FakeAd> LoadRewardedVideo() {
    Seconds(VideoAdsManager::kFirstLoadDelay);
    auto ad = ads->Answer(AdKind::Rewarded);
    Frames(1);
    return ad;
  }
  size_t backKeys() const { return backKey->onKeyBackClicked.size(); }

  ManualTimeSource clock;
  Engine engine{clock};
  RecordingAudio* audio = nullptr;
  FakeVideoAdsService* ads = nullptr;
  PressBackKeyController* backKey = nullptr;
  VideoAdsManager* videoAds = nullptr;
};

}  // namespace fz::test
