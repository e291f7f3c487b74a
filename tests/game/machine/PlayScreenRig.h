#pragma once
// The play screen built as the game builds it, headless on manual clocks: the long-lived
// objects (back key, scene loader, catalog, ads, shared popups), the test player (its
// data in a scratch directory, every game static reset around the rig), a sound manager that records what it plays, and the "PlayScreen"
// scene with its manager, HUD and slots. A fake machine stands in for the claw machine and
// notes what the screen asks of it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MessageBus.h"
#include "game/core/PressBackKeyController.h"
#include "game/core/SceneLoader.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayMachinePort.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/scenes/PlayScreenScene.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/SharedPopups.h"
#include "platform/ManualClock.h"
#include "platform/VideoAdsPlatform.h"
#include "platform/VideoAdsService.h"
#include "support/TempDir.h"
#include "support/TestPlayer.h"

namespace fz::test {

// What the screen asked of the machine.
struct FakeMachine : PlayMachinePort {
  struct Log {
    std::vector<std::string> calls;
    int prizes = 5;
    bool idle = true;
    int frames = 0, fixedSteps = 0;
    float clawX = 0;
    int grabs = 0;
  };
  explicit FakeMachine(std::shared_ptr<Log> l) : log(std::move(l)) {}
  void SetConfiguration(const CMPlayScreenConfiguration&) override { log->calls.push_back("SetConfiguration"); }
  void InitLogic() override { log->calls.push_back("InitLogic"); }
  void InitInput(int angle, int distance) override {
    log->calls.push_back("InitInput " + std::to_string(angle) + " " + std::to_string(distance));
  }
  void ProcessWinInput(float) override { ++log->frames; }
  void UpdateInGame(float) override {}
  void FixedUpdateInGame(float) override { ++log->fixedSteps; }
  void SaveOldData() override { log->calls.push_back("SaveOldData"); }
  void StopLogicRoutines() override { log->calls.push_back("StopLogicRoutines"); }
  void CheckAndRefreshClawMachine() override { log->calls.push_back("CheckAndRefreshClawMachine"); }
  int prizeCount() const override { return log->prizes; }
  // The tutorial's fills: each fills only an empty machine, as the real one does.
  void GenerateEggIfNeeded(int n) override { Fill("GenerateEggIfNeeded " + std::to_string(n), n); }
  void GenerateCarrot(int n) override { Fill("GenerateCarrot " + std::to_string(n), n); }
  void GenerateStoneAndCoinIfNeeded() override { Fill("GenerateStoneAndCoinIfNeeded", 5); }
  float clawX() const override { return log->clawX; }
  int grabsFinished() const override { return log->grabs; }
  void Fill(const std::string& call, int count) {
    log->calls.push_back(call);
    if (log->prizes == 0) log->prizes = count;
  }
  bool allowHorizontalClawMoving() const override { return log->idle; }
  std::shared_ptr<Log> log;
};

class PlayScreenRig {
 public:
  PlayScreenRig() {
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

    PlayScreenScene::Register(engine);
    engine.scenes().Register("MenuScreen", [](Scene&) {});
  }
  ~PlayScreenRig() { engine.Shutdown(); }

  DataManager& data() { return DataManager::Instance(); }
  // Builds the play screen and runs its first frames; the fake machine stands in for the
  // real one unless realMachine.
  void Open(int frames = 3, bool realMachine = false) {
    ASSERT_TRUE(engine.scenes().LoadSceneNow(PlayScreenScene::kName));
    manager = PSGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    if (!realMachine) manager->AttachMachine(std::make_unique<FakeMachine>(machine));
    hud = manager->uiController.get();
    ASSERT_NE(hud, nullptr);
    Frames(frames);
  }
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
  std::shared_ptr<FakeMachine::Log> machine = std::make_shared<FakeMachine::Log>();
  PSGameManager* manager = nullptr;
  PlayScreenMainUIController* hud = nullptr;
};

}  // namespace fz::test
