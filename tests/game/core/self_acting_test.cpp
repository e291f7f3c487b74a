/*
 * Steps a real engine in sixtieths of a second and watches components hide, destroy, pool or turn
 * their own object. The three with a duration are checked one frame short of it, when nothing may
 * have happened yet, and again one frame later. The rest covers a number shift between two enums,
 * event lists with empty entries, and a delayed call that lapses with its owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/pool/ObjectPool.h"
#include "game/core/AnimationEventTrigger.h"
#include "game/core/AutoDestroy.h"
#include "game/core/AutoDisable.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/FuzzletUtils.h"
#include "game/core/RandomRotationZOnEnable.h"
#include "game/core/ReturnToPoolAfter.h"

namespace fz {
namespace {

class SelfActing : public ::testing::Test {
 protected:
  void Frames(int n) {
    // Thirty steps make half a second, so a duration translates directly into a frame count.
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Declared before the engine, which is built on it and has to be destroyed first.
  ManualTimeSource clock;
  Engine engine{clock};
};

TEST(FuzzletUtils, StoneTypeToModelTypeIsTheStoneValuePlusTen) {
  const std::pair<StoneType, int> cases[] = {{StoneType::Bug, 10}, {StoneType::Fire, 16}, {StoneType::Water, 25}};
  for (auto [stone, model] : cases) EXPECT_EQ(static_cast<int>(FuzzletUtils::StoneTypeToModelType(stone)), model);
}

TEST_F(SelfActing, AutoDestroyRemovesItsObjectAfterTheDurationEvenIfHidden) {
  // A handle turns false once its object is destroyed, where a raw pointer would dangle.
  Handle<GameObject> obj = engine.CreateGameObject("Spark");
  obj->AddComponent<AutoDestroy>(0.5f);
  Frames(29);
  ASSERT_TRUE(obj);
  // Hiding it at frame 29 shows that the count goes on while the object is inactive: frame 30
  // still removes it.
  obj->SetActive(false);
  Frames(1);
  EXPECT_FALSE(obj);
}

TEST_F(SelfActing, AutoDisableHidesAfterTheDurationAndCountsAgainWhenShownAgain) {
  GameObject* obj = engine.CreateGameObject("Text");
  obj->AddComponent<AutoDisable>(1.0f);
  Frames(59);
  EXPECT_TRUE(obj->activeSelf());
  Frames(1);
  EXPECT_FALSE(obj->activeSelf());

  obj->SetActive(true);
  Frames(30);
  obj->SetActive(false);  // hidden early: the old count is dropped
  obj->SetActive(true);
  // Had the earlier 30 frames been kept, the object would vanish after 30 more and fail the check
  // at 59.
  Frames(59);
  EXPECT_TRUE(obj->activeSelf());
  Frames(1);
  EXPECT_FALSE(obj->activeSelf());
}

TEST_F(SelfActing, ReturnToPoolAfterGivesTheObjectBackEachTimeItIsTaken) {
  ObjectPool pool(engine, Prefab{"Coin", [](GameObject& o) { o.AddComponent<ReturnToPoolAfter>(); }});
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    GameObject* coin = pool.Take();
    Frames(29);
    EXPECT_TRUE(coin->activeSelf());
    Frames(1);  // the default half second
    EXPECT_FALSE(coin->activeSelf());
    // Still 1 after the second round, so the same coin was reused; a second coin would make it 2.
    EXPECT_EQ(pool.countInactive(), 1);
  }
}

TEST_F(SelfActing, RandomRotationZOnEnableStaysInsideItsRangeAndChangesEachTime) {
  GameObject* obj = engine.CreateGameObject("Star");
  auto* r = obj->AddComponent<RandomRotationZOnEnable>(Vec2{-30, 30});
  std::vector<float> seen;
  for (int i = 0; i < 50; ++i) {
    obj->SetActive(false);
    obj->SetActive(true);
    float z = obj->transform().localEulerAngles().z;
    EXPECT_GE(z, -30);
    EXPECT_LE(z, 30);
    seen.push_back(z);
  }
  EXPECT_NE(seen.front(), seen.back());
  // Equal ends leave one possible angle, and changing the range this late shows that it is read
  // again on enabling.
  r->zRange = {45, 45};
  obj->SetActive(false);
  obj->SetActive(true);
  EXPECT_FLOAT_EQ(obj->transform().localEulerAngles().z, 45);
}

TEST_F(SelfActing, AnimationEventTriggerFiresOnlyTheMatchingListIfSet) {
  auto* t = engine.CreateGameObject("Anim")->AddComponent<AnimationEventTrigger>();
  std::vector<std::string> fired;
  t->event1 = {[&] { fired.push_back("1a"); }, [&] { fired.push_back("1b"); }};
  // The empty entry is skipped and the one behind it still runs. event2 and event5 have no entries
  // and add nothing.
  t->event3 = {nullptr, [&] { fired.push_back("3"); }};
  t->TriggerEvent1();
  t->TriggerEvent2();
  t->TriggerEvent3();
  t->TriggerEvent5();
  EXPECT_EQ(fired, (std::vector<std::string>{"1a", "1b", "3"}));
}

class Host : public Component {};

TEST_F(SelfActing, InvokeIsDroppedWhenTheObjectIsHiddenOrDestroyedFirst) {
  struct Case {
    const char* what;
    bool hide, destroy, stop;
    bool called;
  };
  const Case cases[] = {{"left alone", false, false, false, true},
                        {"hidden", true, false, false, false},
                        {"destroyed", false, true, false, false},
                        {"stopped", false, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* obj = engine.CreateGameObject("Host");
    auto* host = obj->AddComponent<Host>();
    bool called = false;
    RoutineHandle h = ComponentExtensions::Invoke(*host, [&] { called = true; }, 0.25f);
    // Five frames are about 0.08 s, before the call is due at 0.25 s; the 20 below bring the total
    // to 25 frames, past the 15 it needs.
    Frames(5);
    if (c.hide) obj->SetActive(false);
    if (c.stop) h.Stop();
    if (c.destroy) engine.Destroy(obj);
    Frames(20);
    EXPECT_EQ(called, c.called);
    if (!c.destroy) engine.Destroy(obj);
  }
}

}  // namespace
}  // namespace fz
