#pragma once
// What every screen rig starts from, headless on manual clocks: the engine's services (input,
// renderer with the built art, event system, animators, layouts, a sound manager that records
// what it plays, no ads), the long-lived objects (catalog, back key, scene loader, ads
// manager, shared popups) and the test player (its data in a scratch directory, every game
// static reset around the rig) after the tutorial, with the first character. A rig derives
// from it and registers and opens its scene. Header-only: it needs the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PressBackKeyController.h"
#include "game/core/SceneLoader.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/SharedPopups.h"
#include "platform/ManualClock.h"
#include "platform/VideoAdsPlatform.h"
#include "support/TempDir.h"
#include "support/TestPlayer.h"

namespace fz::test {

class ScreenRig {
 public:
  ScreenRig() {
    engine.Service<Input>();
    engine.Service<Renderer>().LoadAssets(FUZZLET_ASSET_DIR);
    engine.Service<EventSystem>();
    engine.Service<AnimatorSystem>().SetAssetDir(FUZZLET_ASSET_DIR);
    engine.Service<Layouts>().SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
    auto rec = std::make_unique<RecordingAudio>();
    audio = rec.get();
    engine.AddService(std::make_unique<SoundManager>(engine, std::move(rec))).LoadIndex(FUZZLET_ASSET_DIR);
    engine.Service<VideoAdsPlatform>().Install(AdsMode::Off);

    GameObject* keep = engine.CreateGameObject("Singletons");
    engine.DontDestroyOnLoad(keep);
    {
      Engine::BuildScope scope(engine);  // the catalog loads from here when it wakes
      catalog = keep->AddComponent<GameInformation>();
      catalog->assetDir = FUZZLET_ASSET_DIR;
    }
    EXPECT_TRUE(catalog->loaded());
    std::string error;
    backKey = engine.CreateGameObject("PressBackKeyController", &keep->transform())->AddComponent<PressBackKeyController>();
    engine.CreateGameObject("SceneLoader", &keep->transform())->AddComponent<SceneLoader>();
    engine.CreateGameObject("VideoAdsManager", &keep->transform())->AddComponent<VideoAdsManager>();
    EXPECT_TRUE(SharedPopups::Create(engine, &error)) << error;

    player.SetUp(&engine.random(), catalog);
    DataManager& d = DataManager::Instance();
    d.tutorialStage = TutorialStage::Done;
    d.didShowTipEvolve = true;
    d.characterData->InitCharacterAtIndex(0);
  }
  ~ScreenRig() { engine.Shutdown(); }
  ScreenRig(const ScreenRig&) = delete;
  ScreenRig& operator=(const ScreenRig&) = delete;

  DataManager& data() { return DataManager::Instance(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Both clocks of the player data move on.
  void Clock(double seconds) { player.Advance(seconds); }
  // A tap on an active widget through the normal input path.
  void Click(GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->activeInHierarchy()) << widget->path();
    Rect r = UiSystem::ScreenBounds(RectTransform::Of(*widget));
    Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    engine.Service<Input>().InjectPointerDown(c);
    Frames(1);
    engine.Service<Input>().InjectPointerUp(c);
    Frames(1);
  }
  void Click(const std::string& name) { Click(engine.Find(name)); }
  GameObject* Find(const std::string& name) { return engine.Find(name); }
  bool Shown(const std::string& name) { return engine.Find(name) != nullptr; }

  TestPlayer player{DateTime::FromCivil(2026, 5, 2, 12, 0, 0)};
  ManualClock& now = player.now;
  ManualClock& device = player.device;
  TempDir& dir = player.dir;
  ManualTimeSource clock;
  Engine engine{clock, 777};
  RecordingAudio* audio = nullptr;
  GameInformation* catalog = nullptr;
  PressBackKeyController* backKey = nullptr;
};

}  // namespace fz::test
