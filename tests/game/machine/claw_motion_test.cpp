// The claw's motion: the drag, the bounce off the sides, the descent and its timing with
// and without the Speed boost, the velocity ramp and the cat's sounds.
#include <gtest/gtest.h>

#include <cmath>

#include "MachineRig.h"
#include "engine/physics/Collider2D.h"
#include "game/data/BattleData.h"
#include "game/data/SoundCollection.h"

namespace fz::test {
namespace {

TEST(ClawApproach, RampsAlongTheGoalAndSnapsWithinOneStep) {
  struct Case { const char* name; Vec2 curr, goal; float maxDelta; Vec2 next; };
  const Case cases[] = {
      {"speeds up towards the goal", {0, 0}, {0, -5}, 0.4f, {0, -0.4f}},
      {"a rise starting downwards first ramps through zero", {0, -5}, {0, 5}, 0.4f, {0, -4.6f}},
      {"within one step it takes the goal", {0, 4.8f}, {0, 5}, 0.4f, {0, 5}},
      {"exactly one step away it takes the goal", {0, 4.6f}, {0, 5}, 0.4f, {0, 5}},
      {"a zero goal leaves a far velocity alone", {0, -3}, {0, 0}, 0.4f, {0, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vec2 v = UpdatedClawController::Approach(c.curr, c.goal, c.maxDelta);
    EXPECT_NEAR(v.x, c.next.x, 1e-5f);
    EXPECT_NEAR(v.y, c.next.y, 1e-5f);
  }
}

struct ClawDrag : ::testing::Test {
  MachineRig rig;
  float x() { return rig.claw().transform().position().x; }
  void WithoutWalls() {
    for (const char* wall : {"LeftWall", "RightWall"}) rig.engine().Find(wall)->SetActive(false);
  }
};

TEST_F(ClawDrag, FollowsTheFingerOneUnitPerUnitAndStopsAtTheBounds) {
  WithoutWalls();
  rig.Drag(2.0f);
  EXPECT_NEAR(x(), 2.0f, 1e-4f);
  rig.Drag(-3.5f, -3);
  EXPECT_NEAR(x(), -1.5f, 1e-4f) << "the height of the finger does not matter";
  rig.Drag(20.0f);
  EXPECT_FLOAT_EQ(x(), UpdatedClawController::BOUND_RIGHT);
  rig.Drag(-30.0f);
  EXPECT_FLOAT_EQ(x(), UpdatedClawController::BOUND_LEFT);
}

TEST_F(ClawDrag, StaysWhileGrabbing) {
  WithoutWalls();
  rig.PressGrab();
  rig.Frames(3);
  float before = x();
  rig.Drag(2.0f);
  EXPECT_FLOAT_EQ(x(), before);
}

TEST_F(ClawDrag, AnArmOnTheRightWallBouncesItBackWhileTheDragIsIgnored) {
  Vec2 finger{0, 0};
  rig.Press(finger);
  float atBounce = 0;
  for (int i = 0; i < 200 && !rig.claw().isBouncing; ++i) {
    atBounce = x();
    finger.x += 0.05f;
    rig.MoveTo(finger);
  }
  ASSERT_TRUE(rig.claw().isBouncing);
  float last = x();
  for (int i = 0; i < 33; ++i) {
    finger.x += 0.05f;  // the finger keeps pushing right
    rig.MoveTo(finger);
    EXPECT_LE(x(), last + 1e-5f);
    last = x();
  }
  EXPECT_NEAR(x(), atBounce - UpdatedClawController::BOUNCE_DISTANCE, 0.02f);
  rig.Frames(5);
  EXPECT_FALSE(rig.claw().isBouncing);
  rig.Release(finger);
}

// Regression: a bounce away from something on the far side took the claw 0.75 past its bound.
TEST_F(ClawDrag, ABounceNeverTakesTheClawPastItsBounds) {
  GameObject* farWall = rig.engine().Find("LeftWall");
  ASSERT_NE(farWall, nullptr);
  WithoutWalls();
  rig.Drag(20.0f);
  ASSERT_FLOAT_EQ(x(), UpdatedClawController::BOUND_RIGHT);
  rig.Press({0, 0});
  rig.claw().OnArmTriggerEnter2D(*farWall->GetComponent<Collider2D>());
  ASSERT_TRUE(rig.claw().isBouncing);
  for (int i = 0; i < 60 && rig.claw().isBouncing; ++i) {
    rig.Frames(1);
    ASSERT_LE(x(), UpdatedClawController::BOUND_RIGHT) << "frame " << i;
  }
  rig.Release({0, 0});
}

// Game time from the first contact to each step of a grab onto a pile of stones under the
// claw (high enough that the descent does not reach the bottom first).
struct GrabTimes {
  double toClamp = -1, closing = -1, toRise = -1;
  float firstStepVelocity = 0;
};

GrabTimes TimeAGrab(bool speedBoost) {
  MachineRig rig(RigOptions().Player());
  if (speedBoost) rig.StartBoost(BoostType::Speed);
  // A pyramid of stones, three, two and one.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3 - row; ++i)
      rig.logic().GetModelFromFactory(ModelType::MStone7, {-1.0f + row * 0.5f + i * 1.0f, -6.45f + row * 0.95f, 0}, {});
  rig.Frames(90);
  GrabTimes t;
  bool rising = false;
  MessageBus::Register(MessageType::StartClawDrag, MessageHandler::FromFunction([&](IMessage&) { rising = true; }));
  rig.PressGrab();
  rig.FramesUntil([&] { return rig.claw().DoMove; }, 1);
  rig.Frames(2);
  t.firstStepVelocity = -rig.claw().currVeloc.y;  // grows by the step's acceleration each step
  double contact = -1, clamp = -1, drag = -1;
  for (int i = 0; i < 60 * 10 && !rising; ++i) {
    rig.Frames(1);
    double now = rig.engine().time().time();
    auto phase = rig.claw().CurrentMovementState;
    if (contact < 0 && rig.claw().isClamped) contact = now;
    if (clamp < 0 && phase == ClawMovementState::Clamping) clamp = now;
    if (drag < 0 && phase == ClawMovementState::Drag) drag = now;
    if (rising) {
      t.toClamp = clamp - contact;
      t.closing = drag - clamp;
      t.toRise = now - drag;
    }
  }
  return t;
}

TEST(ClawTiming, TheSpeedBoostShortensEveryWaitAndTriplesTheAcceleration) {
  struct Case { const char* name; bool boost; double toClamp, closing, toRise; float velocityAfterFirstSteps; };
  const double frame = MachineRig::kFrame;
  const Case cases[] = {
      {"no boost", false, 0.2, 1.0, 0.25, 0.4f},
      {"Speed boost", true, 1.0 / 15, 0.5, 0.125, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GrabTimes t = TimeAGrab(c.boost);
    EXPECT_NEAR(t.toClamp, c.toClamp, 2.5 * frame);
    EXPECT_NEAR(t.closing, c.closing, 2.5 * frame);
    EXPECT_NEAR(t.toRise, c.toRise, 2.5 * frame);
    // One or two physics steps have run two frames after the descent began.
    float v = t.firstStepVelocity;
    EXPECT_TRUE(std::fabs(v - c.velocityAfterFirstSteps) < 1e-4f || std::fabs(v - 2 * c.velocityAfterFirstSteps) < 1e-4f)
        << v;
  }
}

TEST(ClawTiming, TheSpeedBoostDoublesTheDescentAndSaysSo) {
  struct Case { bool boost; float speed; };
  for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
    SCOPED_TRACE(c.boost);
    MachineRig rig(RigOptions().Player());
    if (c.boost) rig.StartBoost(BoostType::Speed);
    rig.PressGrab();
    rig.Frames(2);
    EXPECT_FLOAT_EQ(rig.claw().lastAnchorSpeed, c.speed * rig.logic().config.clawDragSpeed);
  }
}

TEST(ClawSounds, TheCatMewsAboutEveryThreeSecondsAndPurrsWhileDragged) {
  MachineRig rig;
  rig.claw().isCatCharacter = true;
  const SoundCollection sounds;
  rig.audio().Clear();
  rig.Seconds(10);
  EXPECT_EQ(rig.audio().CountPlayed(sounds.characterCatIdle), 3);
  EXPECT_EQ(rig.audio().CountPlayed(sounds.characterCatMove), 0);
  rig.audio().Clear();
  Vec2 finger{0, 0};
  rig.Press(finger);
  for (int i = 0; i < 240; ++i) {
    finger.x = 1.5f * std::sin(i * 0.05f);
    rig.MoveTo(finger);
  }
  rig.Release(finger);
  EXPECT_GE(rig.audio().CountPlayed(sounds.characterCatMove), 1);
  EXPECT_EQ(rig.audio().CountPlayed(sounds.characterCatIdle), 0);
}

TEST(ClawSounds, NoCatNoSound) {
  MachineRig rig;
  const SoundCollection sounds;
  rig.Seconds(7);
  EXPECT_EQ(rig.audio().CountPlayed(sounds.characterCatIdle), 0);
}

}  // namespace
}  // namespace fz::test

namespace fz::test {
namespace {

// The arrow keys move the claw at rest as a drag would, at KEY_SPEED, within the bounds.
TEST_F(ClawDrag, ArrowKeysMoveTheClawWhileHeld) {
  WithoutWalls();
  rig.input().InjectKey(Key::Right, true);
  rig.Seconds(0.5);
  rig.input().InjectKey(Key::Right, false);
  rig.Frames(1);
  float moved = x();
  EXPECT_NEAR(moved, UpdatedClawController::KEY_SPEED * 0.5f, 0.15f);
  rig.Seconds(0.5);
  EXPECT_FLOAT_EQ(x(), moved) << "released: it stays";
  rig.input().InjectKey(Key::Left, true);
  rig.Seconds(5);
  EXPECT_FLOAT_EQ(x(), UpdatedClawController::BOUND_LEFT);
  rig.input().InjectKey(Key::Left, false);
  rig.Frames(1);
}

// The window losing focus pauses the game (SdlEventPumpTest shows the window's part): a
// key held meanwhile does not move the claw until the game comes back.
TEST_F(ClawDrag, ALostFocusHoldsTheClawStill) {
  WithoutWalls();
  rig.Frames(1);
  double before = rig.engine().time().time();
  rig.engine().ApplicationPause(true);
  rig.input().InjectKey(Key::Right, true);
  rig.Seconds(1);
  EXPECT_EQ(rig.engine().time().time(), before) << "game time stands still in a pause";
  EXPECT_FLOAT_EQ(x(), 0.0f);
  rig.engine().ApplicationPause(false);
  rig.Seconds(0.5);
  EXPECT_GT(x(), 1.0f) << "back in focus the held key moves it";
  rig.input().InjectKey(Key::Right, false);
  rig.Frames(1);
}

}  // namespace
}  // namespace fz::test
