#pragma once
// The play screen built as the game builds it (on the common ScreenRig): the "PlayScreen"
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
#include "support/ScreenRig.h"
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

class PlayScreenRig : public ScreenRig {
 public:
  PlayScreenRig() {
    PlayScreenScene::Register(engine);
    engine.scenes().Register("MenuScreen", [](Scene&) {});
  }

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

  std::shared_ptr<FakeMachine::Log> machine = std::make_shared<FakeMachine::Log>();
  PSGameManager* manager = nullptr;
  PlayScreenMainUIController* hud = nullptr;
};

}  // namespace fz::test
