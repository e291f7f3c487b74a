#pragma once
// A play screen for tests: the real catalog, the "PlayScreen" scene on a manual clock with
// a seeded Random, every game static reset around it (the test player, set up on request, with a hand-made save if given), recorded sounds and a bus whose budget clock never moves (so delivery
// never depends on the machine's speed). Helpers drive it the way a player would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/input/Input.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Layouts.h"
#include "game/core/Message.h"
#include "game/core/MessageBus.h"
#include "engine/io/SettingsStore.h"
#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"
#include "game/data/SaveFile.h"
#include "platform/ManualClock.h"
#include "support/TestPlayer.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/MachineScene.h"
#include "game/machine/PSGameInputHandler.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/UpdatedClawController.h"

namespace fz::test {

// A refill of an empty machine once the screen has started.
struct FillOnStart : Component {
  void Start() override {
    auto* manager = gameObject().GetComponent<PSGameManager>();
    if (manager && manager->logicHandler && manager->logicHandler->activeModelList.empty())
      manager->logicHandler->RefreshMachine();
  }
};

struct RigOptions {
  uint64_t seed = 20261223;
  bool fill = false;    // the machine is filled once as the screen starts
  bool player = false;  // a player (DataManager) in a scratch directory
  std::string dataDir;  // the player's directory instead of the scratch one (a second run)
  std::string save;     // plain JSON the player's save file holds before the start
  std::function<void(PSGameManager&)> beforeStart;

  RigOptions& Seed(uint64_t s) { seed = s; return *this; }
  RigOptions& Fill() { fill = true; return *this; }
  RigOptions& Player() { player = true; return *this; }
  RigOptions& DataDir(std::string d) { player = true; dataDir = std::move(d); return *this; }
  RigOptions& Save(std::string json) { player = true; save = std::move(json); return *this; }
  RigOptions& BeforeStart(std::function<void(PSGameManager&)> fn) { beforeStart = std::move(fn); return *this; }
};

class MachineRig {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit MachineRig(RigOptions o = {}) : engine_(clock_, o.seed) {
    bool fill = o.fill;
    auto beforeStart = o.beforeStart;
    MessageBus::SetDefaultRealtimeSource(&busClock_);
    catalog_ = std::make_unique<GameInformation>();
    std::string error;
    EXPECT_TRUE(catalog_->LoadFrom(FUZZLET_ASSET_DIR, &error)) << error;
    if (o.player) {
      DataManagerSetup setup = player_.Setup(&engine_.random(), catalog_.get());
      setup.deviceClock = &player_.now;  // one clock for both
      if (!o.dataDir.empty()) {  // a second run on the files of a first
        setup.internalFilesDirectory = [home = o.dataDir]() -> std::optional<std::string> { return home; };
        setup.persistentDataDirectory = o.dataDir + "/fallback";
      }
      setup.stopwatch = &busClock_;
      DataManager::SetUp(setup);
      if (!o.save.empty()) player_.dir.Write("PlayerInfo.dat", SaveFile::Scramble(o.save, DataManager::DEFAULT_PASS_PHRASE));
      DataManager::Instance();
    }
    engine_.Service<AnimatorSystem>().SetAssetDir(FUZZLET_ASSET_DIR);
    engine_.Service<Layouts>().SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
    auto audio = std::make_unique<RecordingAudio>();
    audio_ = audio.get();
    engine_.AddService(std::make_unique<SoundManager>(engine_, std::move(audio))).LoadIndex(FUZZLET_ASSET_DIR);
    engine_.scenes().Register(MachineScene::kSceneName, [this, fill, beforeStart](Scene& scene) {
      manager_ = MachineScene::Build(scene);
      // Started right after the manager's own start, as a refill check on an empty machine would.
      if (fill) manager_->gameObject().AddComponent<FillOnStart>();
      if (beforeStart) beforeStart(*manager_);
    });
    engine_.scenes().LoadSceneNow(MachineScene::kSceneName);
    Frames(1);
  }
  ~MachineRig() { engine_.Shutdown(); }
  MachineRig(const MachineRig&) = delete;
  MachineRig& operator=(const MachineRig&) = delete;

  Engine& engine() { return engine_; }
  Input& input() { return engine_.Service<Input>(); }
  RecordingAudio& audio() { return *audio_; }
  PSGameManager& manager() { return *manager_; }
  PSGameLogicHandler& logic() { return *manager_->logicHandler; }
  PSGameInputHandler& play() { return *manager_->inputHandler; }
  UpdatedClawController& claw() { return *logic().clawCon; }
  ManualClock& now() { return player_.now; }
  // Puts a boost in force for an hour (the player data must exist).
  void StartBoost(BoostType type) {
    DataManager::Instance().battleData->FindBoostUsedData(type)->timeEnd = player_.now.Now().AddSeconds(3600);
  }
  // Loads the play screen again, as a player coming back to it would.
  void Reload() {
    engine_.scenes().LoadSceneNow(MachineScene::kSceneName);
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  // Frames until done() or the time runs out; false when it ran out.
  bool FramesUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  // Reference pixels of a world point as the play screen's camera (centred, default height)
  // sees it.
  static Vec2 Screen(Vec2 world) { return CameraView{}.WorldToScreen(world); }
  void Press(Vec2 world) {
    input().InjectPointerDown(Screen(world));
    Frames(1);
  }
  void MoveTo(Vec2 world) {
    input().InjectPointerMove(Screen(world));
    Frames(1);
  }
  void Release(Vec2 world) {
    input().InjectPointerUp(Screen(world));
    Frames(1);
  }
  // A drag over the machine that takes the claw by dx, in steps of at most 0.25 units.
  void Drag(float dx, float atY = 0) {
    Vec2 p{0, atY};
    Press(p);
    int steps = std::max(1, static_cast<int>(std::abs(dx) / 0.25f + 0.999f));
    for (int i = 1; i <= steps; ++i) MoveTo({p.x + dx * i / steps, atY});
    Release({p.x + dx, atY});
  }
  // The "GRAB" button's message.
  void PressGrab() { MessageBus::Dispatch(std::make_shared<Message>(MessageType::AnchorClaw)); }
  // A whole grab: GRAB, then frames until the claw is at rest again; false when stuck.
  bool Grab(double maxSeconds = 30) {
    int before = logic().grabsFinished();
    PressGrab();
    return FramesUntil([&] { return logic().grabsFinished() > before && logic().canMoveClaw; }, maxSeconds);
  }
  // Frames until a refill has laid out and settled.
  bool WaitForMachine(double maxSeconds = 10) {
    return FramesUntil([&] { return !logic().refilling() && logic().canMoveClaw; }, maxSeconds);
  }

 private:
  TestPlayer player_;
  ManualTimeSource clock_;
  ManualTimeSource busClock_;
  Engine engine_;
  std::unique_ptr<GameInformation> catalog_;
  RecordingAudio* audio_ = nullptr;
  PSGameManager* manager_ = nullptr;
};

}  // namespace fz::test
