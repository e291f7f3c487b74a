/*
 * Checks that calls delayed by game time run once when their time is up, and are dropped when
 * their object goes away or their handle is stopped first. Fixed steps of 1/60 s turn each delay
 * into a known number of frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/FuzzletUtils.h"

namespace fz {
namespace {

class Host : public Component {};

struct Rig {
  // Declared before the engine, which is built from it.
  ManualTimeSource clock;
  Engine engine{clock};
  GameObject* obj = engine.CreateGameObject("host");
  Host* host = obj->AddComponent<Host>();
  int calls = 0;
  void Frames(int n) { for (int i = 0; i < n; ++i) engine.Step(1.0 / 60); }
};

struct DelayedCallTest : ::testing::Test, Rig {};

TEST_F(DelayedCallTest, DelayFuncCallsOnceAfterItsGameTime) {
  host->StartRoutine(FuzzletUtils::C_DelayFunc(0.5f, [&] { ++calls; }));
  // 29 frames are 0.483 s, just short of the 0.5 s delay; the 30th reaches it.
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(60);
  EXPECT_EQ(calls, 1);
}

TEST(DelayedCalls, InvokeIsDroppedWhenTheObjectGoesAwayFirst) {
  struct Case { const char* name; std::function<void(Rig&, RoutineHandle&)> between; int expected; };
  const Case cases[] = {
      {"left alone", [](Rig&, RoutineHandle&) {}, 1},
      {"deactivated", [](Rig& t, RoutineHandle&) { t.obj->SetActive(false); }, 0},
      {"destroyed", [](Rig& t, RoutineHandle&) { t.engine.Destroy(t.obj); }, 0},
      {"stopped by the caller", [](Rig&, RoutineHandle& h) { h.Stop(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig t;
    RoutineHandle h = ComponentExtensions::Invoke(*t.host, [&] { ++t.calls; }, 0.25f);
    // 5 frames are 0.083 s, so each case acts before the 0.25 s are up; the 35 frames in all
    // (0.583 s) go well past it.
    t.Frames(5);
    c.between(t, h);
    t.Frames(30);
    EXPECT_EQ(t.calls, c.expected);
  }
}

}  // namespace
}  // namespace fz
