// Whole grabs through the bus: the order of the claw's messages, a grab that meets nothing,
// and a run of grabs over a full machine that never loses a prize and never sticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MachineRig.h"

namespace fz::test {
namespace {

struct GrabCycle : ::testing::Test {
  std::vector<MessageType> heard;
  void Listen() {
    for (MessageType t : {MessageType::AnchorClaw, MessageType::TriggerClaw, MessageType::StartClawDrag,
                          MessageType::FinishClawDrag})
      MessageBus::Register(t, MessageHandler::FromFunction([this](IMessage& m) { heard.push_back(m.MsgType()); }));
  }
  static float CheckPointY(MachineRig& rig) { return rig.claw().tfCheckPoint->transform().position().y; }
};

TEST_F(GrabCycle, AGrabOnAnEmptyMachineStopsAtTheBottomAndComesBackEmpty) {
  MachineRig rig;
  Listen();
  ASSERT_TRUE(rig.Grab());
  EXPECT_EQ(heard, (std::vector<MessageType>{MessageType::AnchorClaw, MessageType::TriggerClaw,
                                             MessageType::StartClawDrag, MessageType::FinishClawDrag}));
  EXPECT_EQ(rig.logic().lastWonCount(), 0);
  EXPECT_EQ(rig.claw().CurrentMovementState, ClawMovementState::NonVertical);
  EXPECT_NEAR(CheckPointY(rig), rig.logic().deadLineY(), 1e-4f) << "back at rest on the dead line";
  EXPECT_TRUE(rig.logic().allowHorizontalClawMoving);
}

TEST_F(GrabCycle, TheArrivalIsAnnouncedOnceEvenIfTheBusIsLate) {
  MachineRig rig;
  Listen();
  UpdatedClawController& claw = rig.claw();
  claw.CurrentMovementState = ClawMovementState::Drag;
  claw.deadLineY = CheckPointY(rig) - 1;  // already above it
  claw.UpdateInGame(MachineRig::kFrame);
  claw.UpdateInGame(MachineRig::kFrame);
  rig.Frames(1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), MessageType::FinishClawDrag), 1);
}

TEST_F(GrabCycle, TriggerClawIsIgnoredAtRest) {
  MachineRig rig;
  MessageBus::Dispatch(rig.claw().msgClawTriggered);
  rig.Frames(2);
  EXPECT_EQ(rig.claw().CurrentMovementState, ClawMovementState::NonVertical);
}

// Regression: the rise begins with the descent's leftover downward speed; when that dip
// reached the bottom trigger the claw closed a second time and decided again.
TEST_F(GrabCycle, TheDipAtTheStartOfTheRiseDoesNotCloseTheClawAgain) {
  MachineRig rig(RigOptions().Fill());
  ASSERT_TRUE(rig.WaitForMachine());
  rig.Drag(1.6f);  // over the pile, where this seed's contact stops the claw just above the bottom
  rig.Frames(20);
  Listen();
  int closings = 0;
  ClawMovementState last = rig.claw().CurrentMovementState;
  int before = rig.logic().grabsFinished();
  rig.PressGrab();
  ASSERT_TRUE(rig.FramesUntil([&] {
    ClawMovementState now = rig.claw().CurrentMovementState;
    if (now == ClawMovementState::Clamping && last != now) ++closings;
    last = now;
    return rig.logic().grabsFinished() > before;
  }, 20));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), MessageType::TriggerClaw), 1);
  EXPECT_EQ(closings, 1);
}

TEST_F(GrabCycle, TwelveGrabsOverAFullMachineLoseNothingAndNeverStick) {
  MachineRig rig(RigOptions().Seed(11).Fill());
  ASSERT_TRUE(rig.WaitForMachine());
  auto& machine = rig.logic().activeModelList;
  size_t prizes = machine.size();
  int won = 0;
  for (int grab = 0; grab < 12; ++grab) {
    SCOPED_TRACE(grab);
    auto& target = machine[static_cast<size_t>(rig.engine().random().Range(0, static_cast<int>(machine.size())))];
    rig.Drag(std::clamp(target->transform().position().x, -5.0f, 5.0f) - rig.claw().transform().position().x);
    ASSERT_TRUE(rig.Grab()) << "the claw stuck";
    won += rig.logic().lastWonCount();
    rig.Frames(30);
    EXPECT_EQ(machine.size() + static_cast<size_t>(won), prizes) << "every prize is in the machine or was won";
    for (auto& m : machine) {
      Vec3 p = m->transform().position();
      EXPECT_TRUE(std::abs(p.x) < 5.3f && p.y > -7.05f && p.y < 9.5f) << p.x << ", " << p.y;
    }
    if (machine.size() < 6) break;
  }
  EXPECT_GT(won, 0);
}

}  // namespace
}  // namespace fz::test
