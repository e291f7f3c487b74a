/*
 * Steps an engine by hand with a fixed frame length and checks on which frame, and in what order,
 * coroutine routines resume, end or are stopped. A routine is started on a component, runs at once
 * up to its first wait, and is then carried on by the engine's steps. Most tests share a fixture
 * whose log the routines write to, so the log's contents and order are the result. The table of
 * waits uses a fresh engine for each case instead, because it compares absolute frame numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {
namespace {

// Waits in seconds turn into frame counts through this value: 0.5 s is 30 frames and 0.1 s is 6.
constexpr double kFrame = 1.0 / 60.0;

class Host : public Component {};

// Member order matters: the engine is built from the clock, the object from the engine and the
// host from the object. Routines get the fixture as a reference parameter, so they can reach all
// of these while it lives.
struct RoutineTest : ::testing::Test {
  std::vector<std::string> log;
  ManualTimeSource clock;
  Engine engine{clock};
  GameObject* obj = engine.CreateGameObject("host");
  Host* host = obj->AddComponent<Host>();

  // The frame on which each note was written.
  void Frames(int n) { for (int i = 0; i < n; ++i) engine.Step(kFrame); }
  long long frame() const { return engine.time().frameCount(); }
};

// The same set-up without the test base class, so that one test can build a new one for each case
// and count frames from the start.
struct World {
  ManualTimeSource clock;
  Engine engine{clock};
  Host* host = engine.CreateGameObject("host")->AddComponent<Host>();
  bool done = false;
  long long frame() const { return engine.time().frameCount(); }
};

TEST(Routines, WaitsResumeOnExactFrames) {
  struct Case { const char* name; std::function<Routine(World&)> make; long long expectedFrame; };
  const std::vector<Case> cases = {
      {"next frame", [](World& w) -> Routine { co_await NextFrame{}; w.done = true; }, 1},
      {"half a second of game time", [](World& w) -> Routine { co_await Wait{0.5}; w.done = true; }, 30},
      {"zero seconds still waits a frame", [](World& w) -> Routine { co_await Wait{0}; w.done = true; }, 1},
      {"real time", [](World& w) -> Routine { co_await WaitRealtime{0.25}; w.done = true; }, 15},
      {"until a flag, checked each frame",
       [](World& w) -> Routine {
         // The predicate refers to the world, which outlives the routine's wait because the loop
         // below steps the engine while the world is in scope.
         co_await WaitUntil{[&w] { return w.frame() >= 7; }};
         w.done = true;
       }, 7},
      {"while a flag holds",
       [](World& w) -> Routine {
         // Resumes on the first frame where the predicate is false: it holds for frames below 4,
         // so the routine goes on at frame 4.
         co_await WaitWhile{[&w] { return w.frame() < 4; }};
         w.done = true;
       }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.host->StartRoutine(c.make(w));
    // Stays -1 if the routine never finishes. The limit of 100 frames then turns a hang into a
    // failed comparison.
    long long doneAt = -1;
    for (int i = 0; i < 100 && doneAt < 0; ++i) {
      w.engine.Step(kFrame);
      if (w.done) doneAt = w.frame();
    }
    EXPECT_EQ(doneAt, c.expectedFrame);
  }
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnce) {
  // The lambda captures nothing and takes the fixture as a parameter. Its closure is a temporary
  // that is gone after this statement, while the coroutine keeps its parameters, so a capture used
  // after the wait would dangle.
  host->StartRoutine([](RoutineTest& t) -> Routine {
    t.log.push_back("started");
    co_await NextFrame{};
    t.log.push_back("resumed");
  }(*this));
  EXPECT_EQ(log, (std::vector<std::string>{"started"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"started", "resumed"}));
}

TEST_F(RoutineTest, StoppingInTheMiddleOfAWaitEndsIt) {
  auto r = [](RoutineTest& t) -> Routine {
    co_await Wait{1.0};
    t.log.push_back("too late");
  };
  RoutineHandle h = host->StartRoutine(r(*this));
  Frames(10);
  EXPECT_TRUE(h.running());
  h.Stop();
  EXPECT_FALSE(h.running());
  // Ten frames have passed of a 60-frame wait, so 100 more go well beyond the point where it would
  // have resumed.
  Frames(100);
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, NestedRoutinesRunAsCallsAndStopTogether) {
  auto inner = [](RoutineTest& t, std::string tag) -> Routine {
    t.log.push_back(tag + " in");
    co_await Wait{0.1};
    t.log.push_back(tag + " out");
  };
  // Awaiting a routine holds the outer one until the inner one has ended. This closure refers to
  // the inner lambda, which must therefore outlive the outer routine.
  auto outer = [&](RoutineTest& t) -> Routine {
    co_await inner(t, "a");
    co_await inner(t, "b");
    t.log.push_back("outer done");
  };
  RoutineHandle h = host->StartRoutine(outer(*this));
  EXPECT_EQ(log, (std::vector<std::string>{"a in"}));
  Frames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"a in", "a out", "b in"})) << "b starts the frame a ends";
  Frames(6);
  EXPECT_EQ(log.back(), "outer done");
  EXPECT_FALSE(h.running());

  log.clear();
  h = host->StartRoutine(outer(*this));
  // Two frames leave the first inner routine inside its six-frame wait, so neither its "out" note
  // nor the second call may follow the stop.
  Frames(2);
  h.Stop();  // stops the inner frame too
  Frames(20);
  EXPECT_EQ(log, (std::vector<std::string>{"a in"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsButNotRealTime) {
  auto game = [](RoutineTest& t) -> Routine { co_await Wait{0.1}; t.log.push_back("game"); };
  auto real = [](RoutineTest& t) -> Routine { co_await WaitRealtime{0.1}; t.log.push_back("real"); };
  host->StartRoutine(game(*this));
  host->StartRoutine(real(*this));
  // Both routines are already waiting when the scale changes. Thirty frames are 0.5 s of real time
  // but no game time, so the game wait still needs its full six frames afterwards.
  engine.time().SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"real"}));
  engine.time().SetTimeScale(1);
  Frames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
  auto forever = [](RoutineTest& t) -> Routine {
    for (;;) {
      co_await NextFrame{};
      t.log.push_back("tick");
    }
  };
  RoutineHandle h = host->StartRoutine(forever(*this));
  Frames(2);
  // Deactivation ends the routine at once: the handle is checked before another step is taken.
  obj->SetActive(false);
  EXPECT_FALSE(h.running());
  Frames(2);
  EXPECT_EQ(log.size(), 2u);
  obj->SetActive(true);
  EXPECT_FALSE(h.running()) << "reactivating does not bring it back";

  h = host->StartRoutine(forever(*this));
  // Destroying only takes effect during the next step, so the routine ticks once more: two ticks
  // from before plus this one make 3.
  engine.Destroy(obj);
  Frames(3);
  EXPECT_FALSE(h.running());
  EXPECT_EQ(log.size(), 3u) << "one more tick in the frame of the destroy";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  obj->SetActive(false);
  // The body notes its run before any wait, so an empty log shows that it was not even entered.
  // The co_return is what makes this lambda a coroutine.
  RoutineHandle h = host->StartRoutine([](RoutineTest& t) -> Routine { t.log.push_back("ran"); co_return; }(*this));
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartOthers) {
  RoutineHandle self;
  auto second = [](RoutineTest& t) -> Routine { co_await NextFrame{}; t.log.push_back("second"); };
  auto first = [&](RoutineTest& t) -> Routine {
    co_await NextFrame{};
    t.host->StartRoutine(second(t));
    // Stopping a routine from inside cannot cut off code that is already running. It only prevents
    // the next resume, so the note below is still written and the one after the wait is not.
    t.host->StopAllRoutines();  // stops itself and the one it just started
    t.log.push_back("after stop still runs to the next wait");
    co_await NextFrame{};
    t.log.push_back("never");
  };
  self = host->StartRoutine(first(*this));
  Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"after stop still runs to the next wait"}));
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, FixedUpdateWaitResumesAfterEachPhysicsStep) {
  auto r = [](RoutineTest& t) -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await WaitForFixedUpdate{};
      t.log.push_back("step");
    }
  };
  host->StartRoutine(r(*this));
  // The routine waits again after each resume, all within a single engine step. Resuming it once
  // per frame instead of once per physics step would leave one note, not three.
  engine.Step(0.06);  // three physics steps in one frame
  EXPECT_EQ(log.size(), 3u);
}

// Regression: GCC 12 destroyed a capturing predicate twice when it was made inside the
// co_await expression (the build uses clang for it); asan catches a relapse.
TEST_F(RoutineTest, PredicatesCapturingOwnedStateAreMadeInPlace) {
  auto r = [](RoutineTest& t) -> Routine {
    // The predicate copies the pointer, so it and the routine share one counter. It adds one per
    // check and turns true at 3; a further check after that would make the note "4".
    auto flag = std::make_shared<int>(0);
    co_await WaitUntil([flag, &t] { return ++*flag >= 3 || t.log.size() > 99; });
    t.log.push_back(std::to_string(*flag));
  };
  host->StartRoutine(r(*this));
  Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"3"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  auto bad = [](RoutineTest&) -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  auto good = [](RoutineTest& t) -> Routine { co_await Wait{0.05}; t.log.push_back("good"); };
  RoutineHandle hb = host->StartRoutine(bad(*this));
  host->StartRoutine(good(*this));
  // The throw comes on the first frame and the other routine needs three (0.05 s), so it has to
  // survive the failure beside it. The exception must not leave the engine's step either.
  Frames(4);
  EXPECT_FALSE(hb.running());
  EXPECT_EQ(log, (std::vector<std::string>{"good"}));
}

}  // namespace
}  // namespace fz
