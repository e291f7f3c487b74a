#pragma once
// A headless engine with the five scenes (empty unless a test gives a builder), fake player
// data connected and the platform's stand-ins, stepped by hand one 1/60 s frame at a time.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "game/core/Constants.h"
#include "game/core/CorePorts.h"
#include "game/core/MessageBus.h"
#include "game/core/PlayerDataPort.h"
#include "game/core/SceneLoader.h"
#include "platform/ManualClock.h"
#include "platform/PlatformServices.h"
#include "platform/RecordingNotifications.h"

namespace fz::test {

struct FakePlayerData : PlayerDataPort {
  void Access() override { ++accesses; }
  int tutorialStage() override { return stage; }
  DateTime resetTime() override {
    if (failResetTime) throw std::runtime_error("resetTime unreadable");
    return reset;
  }
  std::vector<int>& androidLocalNotificationIds() override { return ids; }
  bool isNotificationEnabled() override { return notificationsOn; }
  void Save() override { ++saves; }
  void SetGoldAndDiamonds(int g, int d) override { gold = g, diamonds = d; }

  int stage = 0;
  DateTime reset;
  std::vector<int> ids;
  bool notificationsOn = true;
  bool failResetTime = false;
  int accesses = 0, saves = 0, gold = 0, diamonds = 0;
};

class CoreFixture : public ::testing::Test {
 protected:
  // The engine's own game state is fresh: nothing to reset.
  CoreFixture() {
    engine.Service<CorePorts>().data = &data;
    for (const char* name : {Constants::kSplashScene, Constants::kStoryScreen, Constants::kCharacterSkyDive,
                             Constants::kMainMenuScene, Constants::kGamePlayScene})
      engine.scenes().Register(name, [this, n = std::string(name)](Scene& s) {
        if (auto it = builders.find(n); it != builders.end()) it->second(s);
      });
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Frames until pred holds; false if it did not within limit frames.
  bool FramesUntil(const std::function<bool()>& pred, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (pred()) return true;
      Frame();
    }
    return pred();
  }
  PlatformServices& platform() { return engine.Service<PlatformServices>(); }
  RecordingNotifications& notifications() { return *platform().recordedNotifications(); }
  ManualClock& gameClock() { return *platform().manualClock(); }

  // Declared before the engine, which may still call them while it shuts down.
  ManualTimeSource clock;
  FakePlayerData data;
  std::map<std::string, std::function<void(Scene&)>> builders;
  Engine engine{clock};
};

}  // namespace fz::test
