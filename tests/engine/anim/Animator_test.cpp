/*
 * Steps an Animator one frame at a time, 60 to the second, and checks its state, normalized time,
 * pose and event calls. A test attaches a machine, sets parameters or calls Play, steps, and then
 * reads the result. The frame that enters a state poses it at its start without moving it on, so a
 * state lasting n frames reaches its end n frames after the one that entered it. The frame counts
 * in these tests follow from that.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace fz {
namespace {

using AnimatorTest = AnimFixture;

// A half-second state with events at its start, middle and end, then a looping one.
const char* kTimed = R"({
  "defaultState": "Rest",
  "parameters": {"Go": "trigger", "Fast": "bool"},
  "states": [
    {"name": "Rest", "length": 0},
    {"name": "Run", "length": 0.5,
     "tracks": [{"property": "position", "keys": [[0, [0, 0]], [1, [2, 0]]]}],
     "events": [{"time": 0, "handler": "Begin"}, {"time": 0.5, "handler": "Mid"}, {"time": 1, "handler": "End"}]},
    {"name": "Spin", "length": 0.25, "loop": true,
     "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 360]]}],
     "events": [{"time": 0.5, "handler": "Half"}]},
    {"name": "Dash", "length": 0.1}
  ],
  "transitions": [
    {"from": "Rest", "to": "Run", "trigger": "Go"},
    {"from": "Run", "to": "Spin", "exitTime": 1},
    {"from": "*", "to": "Dash", "bools": {"Fast": true}},
    {"from": "Dash", "to": "Rest", "bools": {"Fast": false}}
  ]
})";

// Run lasts 30 frames and is entered on frame 2, so its events at 0, 0.5 and 1 fall on frames 2, 2
// + 15 = 17 and 2 + 30 = 32.
TEST_F(AnimatorTest, EventsFireOnceOnTheirFramesAndTheEndReadsNormalizedOne) {
  Animator* a = Attach(Machine(kTimed));
  std::vector<std::pair<std::string, long long>> calls;
  for (const char* h : {"Begin", "Mid", "End"})
    a->SetEventHandler(h, [&, h] { calls.emplace_back(h, frame()); });
  Frames(1);
  a->SetTrigger("Go");
  Frames(1);  // frame 2: enters Run, posed at its start
  EXPECT_EQ(a->currentStateName(), "Run");
  EXPECT_EQ(a->normalizedTime(), 0.0f);
  // Frame 16 is 14 frames into Run: 14 / 30 is about 0.47, just short of the middle event.
  Frames(14);
  EXPECT_LT(a->normalizedTime(), 0.5f);
  Frames(1);  // frame 17: 15 frames = 0.25 s in
  // Frame 31 is 29 frames in, about 0.97: the last frame before the end.
  Frames(14);
  EXPECT_LT(a->normalizedTime(), 1.0f);
  EXPECT_TRUE(a->IsName("Run"));
  // At frame 32 the state reaches its end; the exit-time transition then moves on.
  a->SetEventHandler("End", [&] {
    // This handler takes the place of the first one for "End", so it has to record the call
    // itself. It reads the animator during the event, where Run must still stand at exactly 1
    // although a transition out of it is due.
    calls.emplace_back("End", frame());
    EXPECT_EQ(a->normalizedTime(), 1.0f);
    // The track moves x from 0 to 2, so 29 frames in it is about 1.93 and at the end 2. The
    // tolerance accepts either pose at the time of the call.
    EXPECT_NEAR(obj->transform().localPosition().x, 1.0f * 29 / 15, 0.2f);
  });
  Frames(1);
  using Calls = std::vector<std::pair<std::string, long long>>;
  EXPECT_EQ(calls, (Calls{{"Begin", 2}, {"Mid", 17}, {"End", 32}}));
  // Two more rounds of Spin must not call the handlers of Run again.
  Frames(30);
  EXPECT_EQ(calls.size(), 3u);
}

// The state lasts 12 frames. After 12 steps it is only 11 frames in, because the first step
// entered it, and the 13th brings it to its end, where time and scale must hold their last values
// exactly.
TEST_F(AnimatorTest, ANonLoopingStateHoldsNormalizedOneAfterItsEnd) {
  auto c = Machine(R"({"states": [{"name": "Once", "length": 0.2,
      "tracks": [{"property": "scale", "keys": [[0, 1], [1, 2]]}]}]})");
  Animator* a = Attach(c);
  Frames(12);
  EXPECT_LT(a->normalizedTime(), 1.0f);
  Frames(1);
  EXPECT_EQ(a->normalizedTime(), 1.0f);
  EXPECT_EQ(obj->transform().localScale().x, 2.0f);
  Frames(20);
  EXPECT_EQ(a->normalizedTime(), 1.0f);
}

// Normalized time does not wrap: 38 frames of a 15-frame round read as about 2.53. The pose uses
// only the part within the round, 38 - 30 = 8 frames, so the rotation is 360 * 8 / 15 = 192
// degrees.
TEST_F(AnimatorTest, ALoopingStateCountsRoundsAndFiresItsEventEachRound) {
  Animator* a = Attach(Machine(kTimed));
  int halves = 0;
  a->SetEventHandler("Half", [&] { ++halves; });
  a->Play("Spin");
  Frames(1);
  Frames(38);  // 38 frames of a 15-frame round
  EXPECT_NEAR(a->normalizedTime(), 38.0f / 15, 1e-3f);
  EXPECT_EQ(halves, 3);  // at 7.5, 22.5 and 37.5 frames
  EXPECT_NEAR(obj->transform().localRotation(), 360.0f * 8 / 15, 0.1f);
}

TEST_F(AnimatorTest, TriggersAndBoolsSwitchStates) {
  Animator* a = Attach(Machine(kTimed));
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Rest");
  a->SetTrigger("Go");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Run");
  a->SetBool("Fast", true);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Dash");
  Frames(10);  // the any-state bool keeps asking for Dash: it does not restart it
  // Dash lasts 6 frames, so after 10 it is past its end. Had the any-state transition entered it
  // afresh on each frame, the time would still read 0.
  EXPECT_EQ(a->normalizedTime(), 1.0f);
  a->SetBool("Fast", false);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Rest");
  EXPECT_FALSE(a->GetBool("Fast"));
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByItsTransitionAndUnknownNamesAreRefused) {
  Animator* a = Attach(Machine(kTimed));
  a->SetTrigger("Go");
  Frames(1);
  EXPECT_TRUE(a->IsName("Run"));
  // Back in Rest, a trigger still set would start Run again within the next two frames.
  a->Play("Rest");
  Frames(2);
  EXPECT_TRUE(a->IsName("Rest"));  // the old trigger is gone
  a->SetTrigger("Nope");
  // If this were taken as setting "Go", the transition from Rest to Run would fire on the next
  // frame.
  a->SetBool("Go", true);  // a trigger, not a bool
  a->Play("Nowhere");
  Frames(1);
  EXPECT_TRUE(a->IsName("Rest"));
}

TEST_F(AnimatorTest, DisablingPutsTheMachineBackToItsDefaults) {
  Animator* a = Attach(Machine(kTimed));
  a->SetBool("Fast", true);
  Frames(3);
  EXPECT_TRUE(a->IsName("Dash"));
  obj->SetActive(false);
  // The reset happens inside SetActive, with no frame in between. "Fast" has to be cleared along
  // with the state, or the any-state transition would go to Dash as soon as the object is active
  // again.
  EXPECT_TRUE(a->IsName("Rest"));
  EXPECT_FALSE(a->GetBool("Fast"));
  obj->SetActive(true);
  Frames(3);
  EXPECT_TRUE(a->IsName("Rest"));
  // This disables the component while its object stays active. The trigger would lead to Run if
  // the machine were still evaluated.
  a->SetEnabled(false);
  a->SetTrigger("Go");
  Frames(3);
  EXPECT_TRUE(a->IsName("Rest"));  // a disabled animator does not run
}

// The fade lasts 0.5 s, which is 30 frames. While it runs, the old state stays the current one and
// the new one is reported as next; the names change over only when it ends. Halfway, after 15
// frames, the scale is the mean of both poses: (1 + 3) / 2 = 2.
TEST_F(AnimatorTest, ACrossFadeReportsItsTransitionAndBlendsThePose) {
  auto c = Machine(R"({"parameters": {"Big": "trigger"},
    "states": [{"name": "Small", "length": 1, "loop": true, "tracks": [{"property": "scale", "keys": [[0, 1]]}]},
               {"name": "Large", "length": 1, "loop": true, "tracks": [{"property": "scale", "keys": [[0, 3]]}]}],
    "transitions": [{"from": "Small", "to": "Large", "trigger": "Big", "duration": 0.5}]})");
  Animator* a = Attach(c);
  Frames(1);
  a->SetTrigger("Big");
  Frames(1);
  EXPECT_TRUE(a->IsInTransition());
  EXPECT_EQ(a->currentStateName(), "Small");
  EXPECT_EQ(a->nextStateName(), "Large");
  Frames(15);
  EXPECT_NEAR(obj->transform().localScale().x, 2.0f, 1e-3f);
  Frames(15);
  EXPECT_FALSE(a->IsInTransition());
  EXPECT_EQ(a->currentStateName(), "Large");
  EXPECT_EQ(obj->transform().localScale().x, 3.0f);
}

TEST_F(AnimatorTest, TracksDriveChildrenAndAddToTheirOwnPlacement) {
  GameObject* icon = engine.CreateGameObject("icon", &obj->transform());
  // The child has a placement of its own before the animator runs, so the test can tell a track
  // that builds on it from one that overwrites it.
  icon->transform().SetLocalPosition({5, 1, 0});
  icon->transform().SetLocalScale({2, 2, 1});
  auto c = Machine(R"({"states": [{"name": "Bob", "length": 1, "loop": true, "tracks": [
      {"target": "icon", "property": "position", "keys": [[0, [0, 0]], [0.5, [0, 1]], [1, [0, 0]]]},
      {"target": "icon", "property": "scale", "keys": [[0, [1, 1]], [0.5, [1.5, 0.5]], [1, [1, 1]]]},
      {"target": "missing", "property": "rotation", "keys": [[0, 0], [1, 90]]}]}]})");
  Attach(c);
  // The first frame enters the state and 30 more reach 0.5, where the keys give an offset of (0,
  // 1) and a scale of (1.5, 0.5). Positions add, (5, 1) + (0, 1) = (5, 2), and scales multiply,
  // (2, 2) * (1.5, 0.5) = (3, 1). Z keeps its value.
  Frames(31);  // half a round
  EXPECT_EQ(icon->transform().localPosition(), (Vec3{5, 2, 0}));
  EXPECT_EQ(icon->transform().localScale(), (Vec3{3, 1, 1}));
  // The track aimed at "missing" must be dropped, not applied to the animator's own object.
  EXPECT_EQ(obj->transform().localRotation(), 0.0f);
}

TEST_F(AnimatorTest, AlphaAndSpriteGoThroughTheWritersAndSpritesOnlyOnChange) {
  auto c = Machine(R"({"states": [{"name": "Blink", "length": 0.5, "tracks": [
      {"property": "alpha", "keys": [[0, 0], [1, 1]]},
      {"property": "sprite", "keys": [[0, "eye/open"], [0.5, "eye/closed"], [0.9, "eye/open"]]}]}]})");
  std::vector<float> alphas;
  std::vector<std::string> sprites;
  // Alpha goes through the writer set on the system, sprites through the one set on this animator,
  // so both routes are covered.
  system.SetDefaultAlphaWriter([&](GameObject&, float a) { alphas.push_back(a); });
  Animator* a = Attach(c);
  a->SetSpriteWriter([&](GameObject& o, const std::string& s) { sprites.push_back(o.name() + ":" + s); });
  // The state is over after 31 frames; the rest pose its end again. The sprite list must still
  // hold just three entries, one per change, and the second "eye/open" counts because another
  // sprite came between.
  Frames(40);
  EXPECT_EQ(sprites, (std::vector<std::string>{"popup:eye/open", "popup:eye/closed", "popup:eye/open"}));
  ASSERT_FALSE(alphas.empty());
  EXPECT_EQ(alphas.front(), 0.0f);
  EXPECT_EQ(alphas.back(), 1.0f);
}

TEST_F(AnimatorTest, AnEventWithoutAHandlerWarnsOnceAndTheStatePlaysOn) {
  int warnings = 0;
  int id = Log::AddListener([&](LogLevel l, std::string_view t) {
    // The comparison adds 1 for a warning that names the event and 0 for other lines.
    warnings += l == LogLevel::Warning && t.find("'Half'") != std::string_view::npos;
  });
  Animator* a = Attach(Machine(kTimed));
  a->Play("Spin");
  // That is 59 frames into a 15-frame round, almost four rounds, so "Half" comes up four times (at
  // 7.5, 22.5, 37.5 and 52.5 frames) for a single warning.
  Frames(60);
  // The listener refers to a local variable, so it must be gone before the test returns.
  Log::RemoveListener(id);
  EXPECT_GT(a->normalizedTime(), 3.0f);
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace fz
