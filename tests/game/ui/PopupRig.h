#pragma once
// An engine on a manual clock with what popups use: UI with input and the event system, the
// layouts and state machines of the build, a sound manager that records what it plays, the
// back-key controller, the test player (its data in a scratch directory on the platform's
// manual clock, every game static reset around the rig), and the video ads over a service
// the test steers (or the development environment, or none).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Layouts.h"
#include "game/core/PressBackKeyController.h"
#include "game/data/DataManager.h"
#include "game/services/VideoAdsManager.h"
#include "platform/ManualClock.h"
#include "platform/PlatformServices.h"
#include "platform/VideoAdsPlatform.h"
#include "support/FakeVideoAdsService.h"
#include "support/TempDir.h"
#include "support/TestPlayer.h"
#include "support/UiTestScene.h"

namespace fz::test {

class PopupRig {
 public:
  explicit PopupRig(AdsMode mode = AdsMode::Demo) {
    engine.Service<AnimatorSystem>().SetAssetDir(FUZZLET_ASSET_DIR);
    engine.Service<Layouts>().SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
    auto rec = std::make_unique<RecordingAudio>();
    audio = rec.get();
    engine.AddService(std::make_unique<SoundManager>(engine, std::move(rec))).LoadIndex(FUZZLET_ASSET_DIR);
    auto fake = std::make_unique<FakeVideoAdsService>();
    if (mode == AdsMode::Demo) ads = fake.get();
    engine.Service<VideoAdsPlatform>().Install(mode, mode == AdsMode::Demo ? std::move(fake) : nullptr);
    backKey = engine.CreateGameObject("PressBackKeyController")->AddComponent<PressBackKeyController>();
    videoAds = engine.CreateGameObject("VideoAdsManager")->AddComponent<VideoAdsManager>();

    // The game's timers and the player data read the same clock.
    DataManagerSetup setup = player.Setup(&engine.random());
    setup.now = &clock();
    setup.deviceClock = &clock();
    setup.settings = &engine.Service<PlatformServices>().settings();
    DataManager::SetUp(std::move(setup));
  }

  // The tamper-resistant clock the game's timers read (moves only when told).
  ManualClock& clock() { return *engine.Service<PlatformServices>().manualClock(); }
  void Frames(int n) { ui.Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Frames and the game clock together, as a running device would see them (the clock
  // keeps whole seconds).
  void Live(double s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) {
      if (++liveFrames_ % 60 == 0) clock().Advance(1);
      Frames(1);
    }
  }
  // Escape pressed and released; then the key rests.
  void BackKey() {
    engine.Service<Input>().InjectKey(Key::Escape, true);
    Frames(1);
    engine.Service<Input>().InjectKey(Key::Escape, false);
    Frames(1);
    Seconds(0.25);
  }
  // A tap on the named widget (it must be active).
  void Tap(const std::string& name) {
    GameObject* w = engine.Find(name);
    ASSERT_NE(w, nullptr) << name;
    ui.Tap(ui.CenterOf(w));
  }
  // A rewarded video loaded by the fake service and handed to the manager.
  std::shared_ptr<FakeAd> LoadRewardedVideo() {
    Seconds(VideoAdsManager::kFirstLoadDelay);
    auto ad = ads->Answer(AdKind::Rewarded);
    Frames(1);
    return ad;
  }
  size_t backKeys() const { return backKey->onKeyBackClicked.size(); }

  TestPlayer player;
  TempDir& dir = player.dir;
  UiTestScene ui;
  Engine& engine = ui.engine();
  RecordingAudio* audio = nullptr;
  FakeVideoAdsService* ads = nullptr;
  PressBackKeyController* backKey = nullptr;
  VideoAdsManager* videoAds = nullptr;

 private:
  long long liveFrames_ = 0;
};

}  // namespace fz::test
