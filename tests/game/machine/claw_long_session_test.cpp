// A long seeded session of grabs: the claw comes back to exactly the same rest pose after
// every grab and never leaves its bounds, however many grabs are played.
#include <gtest/gtest.h>

#include <cstdio>

#include "MachineRig.h"

namespace fz::test {
namespace {

// The sanitizers look for memory faults, not drift: their build plays a shorter session.
#if defined(__has_feature)
#define FZ_HAS_FEATURE(x) __has_feature(x)
#else
#define FZ_HAS_FEATURE(x) 0
#endif
#if FZ_HAS_FEATURE(address_sanitizer)
constexpr int kGrabs = 500;
#else
constexpr int kGrabs = 2000;
#endif

struct RestPose {
  Vec3 claw, body, holder;
  bool operator==(const RestPose&) const = default;
};

RestPose PoseOf(UpdatedClawController& claw) {
  return {claw.transform().position(), claw.tfBody->transform().localPosition(),
          claw.tfHolder->transform().localPosition()};
}

// Regression: the rise stops a step past the dead line and the body kept that overshoot,
// so the claw rested 0.076 lower after every grab; after about 11,000 grabs it hung below
// the machine for good. Bounces near the walls also took it past x = 5.
TEST(ClawLongSession, ThousandsOfGrabsKeepTheRestPoseAndTheBounds) {
  // Prizes are slow to simulate: the machine is full at the start and refilled halfway,
  // and once emptied the grabs meet nothing.
  constexpr int kRefillAt = kGrabs / 2;
  MachineRig rig(RigOptions().Seed(32).Fill().Player());
  ASSERT_TRUE(rig.WaitForMachine());
  UpdatedClawController& claw = rig.claw();
  int outOfBounds = 0;
  float worstX = 0;
  int hook = rig.engine().AddHook(FramePhase::EndOfFrame, [&] {
    float x = claw.transform().position().x;
    if (x < UpdatedClawController::BOUND_LEFT || x > UpdatedClawController::BOUND_RIGHT) {
      ++outOfBounds;
      if (std::abs(x) > std::abs(worstX)) worstX = x;
    }
  });
  Random& random = rig.engine().random();
  rig.Drag(random.Range(-6.0f, 6.0f) - claw.transform().position().x);
  const RestPose first = PoseOf(claw);
  RestPose last = first;
  for (int grab = 1; grab <= kGrabs; ++grab) {
    ASSERT_TRUE(rig.Grab()) << "stuck at grab " << grab;
    last = PoseOf(claw);
    // Only the player's drag moves the claw sideways; the rest of the pose is fixed.
    RestPose expected = first;
    expected.claw.x = last.claw.x;
    ASSERT_EQ(last, expected) << "grab " << grab << ": claw y " << last.claw.y << ", body y " << last.body.y;
    ASSERT_EQ(claw.CurrentMovementState, ClawMovementState::NonVertical);
    if (grab == kRefillAt) {
      rig.now().Advance(1000);
      rig.manager().machine().CheckAndRefreshClawMachine();
      ASSERT_TRUE(rig.WaitForMachine());
    }
    rig.Drag(random.Range(-6.0f, 6.0f) - claw.transform().position().x);
  }
  rig.engine().RemoveHook(hook);
  EXPECT_EQ(outOfBounds, 0) << "frames with the claw outside its bounds; worst x " << worstX;
  std::printf("rest pose over %d grabs: first claw (%.4f, %.4f), last claw (%.4f, %.4f), body y %.4f -> %.4f\n",
              kGrabs, first.claw.x, first.claw.y, last.claw.x, last.claw.y, first.body.y, last.body.y);
}

}  // namespace
}  // namespace fz::test
