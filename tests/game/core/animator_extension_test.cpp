/*
 * Checks when an animator counts as finished, both as a direct question and as a routine that
 * waits for it. A fake animator supplies a state name and a normalized time, which the tests set
 * by hand. The first test puts a table of states to the question; the second starts three waits on
 * one component and changes the state between engine steps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "game/core/Animator_Extension.h"

namespace fz {
namespace {

// Just enough of an animator: a current state with a name and a normalized time.
struct FakeAnimator {
  struct Info {
    std::string name;
    float normalizedTime;
    bool IsName(const std::string& n) const { return n == name; }
  };
  Info GetCurrentAnimatorStateInfo(int) const { return state; }
  Info state{"Idle", 0};
};

TEST(Animator_Extension, IsFinishedAtTheEndOfTheNamedState) {
  struct Case {
    const char* state;
    float time;
    std::optional<std::string> asked;
    bool finished;
  };
  const Case cases[] = {
      {"FadeIn", 1.0f, "FadeIn", true},   {"FadeIn", 0.99f, "FadeIn", false}, {"FadeIn", 1.5f, "FadeIn", true},
      {"FadeOut", 1.0f, "FadeIn", false}, {"FadeOut", 1.0f, std::nullopt, true},
      {"FadeOut", 0.5f, std::nullopt, false},
  };
  for (const auto& c : cases) {
    FakeAnimator a;
    a.state = {c.state, c.time};
    EXPECT_EQ(Animator_Extension::IsFinished(&a, c.asked), c.finished) << c.state << " " << c.time;
  }
  // A null animator counts as finished, so nobody waits on it forever. The type is spelled out
  // because it cannot be deduced from nullptr.
  EXPECT_TRUE(Animator_Extension::IsFinished<FakeAnimator>(nullptr, "FadeIn"));
}

class Waiter : public Component {};

TEST(Animator_Extension, WaitForFinishWaitsForTheStateThenForItsEnd) {
  ManualTimeSource clock;
  Engine engine(clock);
  auto* owner = engine.CreateGameObject("Loader")->AddComponent<Waiter>();
  FakeAnimator a;
  bool named = false, any = false, none = false;
  // The flag and the routine are parameters, not captures, so the coroutine keeps its own copies
  // across suspensions.
  auto run = [](bool* done, Routine r) -> Routine {
    co_await std::move(r);
    *done = true;
  };
  owner->StartRoutine(run(&named, Animator_Extension::WaitForFinish(&a, "FadeIn")));
  owner->StartRoutine(run(&any, Animator_Extension::WaitForFinish(&a)));
  owner->StartRoutine(run(&none, Animator_Extension::WaitForFinish<FakeAnimator>(nullptr, "FadeIn")));
  // No frame has been stepped yet: the wait on null ends within StartRoutine.
  EXPECT_TRUE(none);

  a.state = {"Idle", 1.0f};  // the old state has ended, but it is not the one asked for
  engine.Step(1.0 / 60);
  EXPECT_TRUE(any);
  EXPECT_FALSE(named);
  a.state = {"FadeIn", 0.3f};
  engine.Step(1.0 / 60);
  EXPECT_FALSE(named);
  a.state = {"FadeIn", 1.0f};
  engine.Step(1.0 / 60);
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace fz
