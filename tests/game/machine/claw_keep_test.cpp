// The claw's keep decision in the scene: what it keeps, when the dropped prizes fall, and
// what it forgets when a prize slips out.
#include <gtest/gtest.h>

#include <algorithm>

#include "MachineRig.h"
#include "engine/physics/Collider2D.h"
#include "game/ui/BoxChatController.h"

namespace fz::test {
namespace {

// A seed whose draw number `index` (0-based) of value() satisfies the test.
uint64_t SeedWhere(int index, const std::function<bool(float)>& ok) {
  // Seeds are tried from 1 upwards with no limit, so the search ends only if some seed passes; a
  // test that no draw can satisfy would hang here.
  for (uint64_t seed = 1;; ++seed) {
    Random probe(seed);
    float v = 0;
    // The loop draws index + 1 values and keeps only the last: for index 1 the first value is
    // drawn and discarded, and the second is tested.
    for (int i = 0; i <= index; ++i) v = probe.value();
    if (ok(v)) return seed;
  }
}

// Fills the claw by hand, without playing a grab, so that a test controls exactly what the
// decision sees. The usual order is Hold, then Decide, then Kept; a boost is started before Hold.
struct ClawHolding : ::testing::Test {
  MachineRig rig{RigOptions().Player()};

  // Prizes of these kinds put straight into the claw's list, as its holder area would.
  std::vector<ClampedModel*> Hold(const std::vector<ModelType>& kinds) {
    std::vector<ClampedModel*> out;
    // The entries are delivered in the Anchor state, and the claw is switched to Drag only after
    // the last one, the state in which the tests start the decision.
    rig.claw().CurrentMovementState = ClawMovementState::Anchor;
    rig.claw().isClamped = true;  // no TriggerClaw from these entries
    float x = -4;
    for (ModelType k : kinds) {
      // Five kinds land at x = -4, -2.8, -1.6, -0.4 and 0.8, side by side rather than inside the
      // claw.
      ClampedModel* m = rig.logic().GetModelFromFactory(k, {x, -6.3f, 0}, {});
      rig.logic().activeModelList.emplace_back(m);
      x += 1.2f;
      // The trigger handler is called directly with the prize's collider, so the prize does not
      // have to touch the holder.
      rig.claw().OnClawHolderTriggerEnter2D(*m->collider2D);
      out.push_back(m);
    }
    rig.claw().CurrentMovementState = ClawMovementState::Drag;
    return out;
  }
  void Decide(float r) {
    // r only chooses a band and is not the value drawn: 0.1 gives a first draw below 0.5, while
    // 0.9 gives one of at least 0.85. Seeding comes right before the routine starts, so that no
    // earlier draw uses up the chosen value.
    rig.engine().random().InitState(SeedWhere(0, [r](float v) { return r < 0.5f ? v < 0.5f : v >= 0.85f; }));
    rig.claw().StartRoutine(rig.claw().DropItemIfCountOver1());
  }
  // A snapshot in the order of the claw's list, so back() is the prize at its end.
  std::vector<ClampedModel*> Kept() {
    std::vector<ClampedModel*> out;
    for (auto& h : rig.claw().clampedModelList) out.push_back(h.get());
    return out;
  }
  const BoxChatController& bubble() { return *rig.claw().boxChatController; }
};

// Three of the five prizes are eggs, so how many stay depends on which are picked; the test
// accepts either size but never two eggs.
TEST_F(ClawHolding, FivePrizesAtPointNineKeepThreeOrTwoWhenTwoEggsSurvive) {
  auto held = Hold({ModelType::MEgg, ModelType::MCoin, ModelType::MEgg2, ModelType::MStone3, ModelType::MEgg4});
  Decide(0.9f);
  auto kept = Kept();
  int eggs = static_cast<int>(std::count_if(kept.begin(), kept.end(), [](auto* m) { return m->isEgg(); }));
  EXPECT_LE(eggs, 1);
  EXPECT_TRUE(kept.size() == 3 || kept.size() == 2) << kept.size();
  if (eggs == 1) {
    EXPECT_TRUE(kept.back()->isEgg()) << "the egg is paid last";
  }
  // held still points to all five prizes, including those that left the claw's list, so the paused
  // colliders can be counted: with three kept, two must be paused.
  int paused = static_cast<int>(std::count_if(held.begin(), held.end(), [](auto* m) { return m->colliderPaused(); }));
  EXPECT_EQ(paused, 5 - static_cast<int>(kept.size())) << "the holder is above 2.0: the dropped fall at once";
  EXPECT_FALSE(rig.claw().isDroppingItem);
  EXPECT_EQ(bubble().message(), "") << "no Strength, no bubble";
}

// The low draw shows the boost at work: the same Decide(0.1f) without Strength leaves one of two
// stones in the falling test below.
TEST_F(ClawHolding, StrengthKeepsThreeOfFourAndSaysPerfect) {
  rig.StartBoost(BoostType::Strength);
  Hold({ModelType::MCoin, ModelType::MGem, ModelType::MStone1, ModelType::MCarrot});
  Decide(0.1f);
  EXPECT_EQ(Kept().size(), 3u);
  EXPECT_EQ(bubble().message(), "Perfect!");
  EXPECT_FLOAT_EQ(bubble().alpha(), 1.0f);
  // 1 s and 0.3 s make 1.3 s, so 1.5 s is past the end of the fade.
  rig.Seconds(1.5);
  EXPECT_FLOAT_EQ(bubble().alpha(), 0.0f) << "held for 1 s, faded over 0.3 s";
}

TEST_F(ClawHolding, StrengthWithOnePrizeSaysNothing) {
  rig.StartBoost(BoostType::Strength);
  Hold({ModelType::MCoin});
  Decide(0.1f);
  EXPECT_EQ(Kept().size(), 1u);
  EXPECT_EQ(bubble().message(), "");
}

TEST_F(ClawHolding, TheEggListHoldsTheEggsOfTheRiseAndTheMessageSaysSo) {
  std::vector<bool> payloads;
  std::vector<ModelType> eggs;
  // The egg list is read inside the handler because the claim is about its contents at the moment
  // the rise is announced, not after the wait.
  MessageBus::Register(MessageType::StartClawDrag, MessageHandler::FromFunction([&](IMessage& m) {
                         payloads.push_back(DataMessage<bool>::From(m)->PayloadData());
                         for (auto& egg : rig.claw().ClampedEggList) eggs.push_back(egg->modelType);
                       }));
  Hold({ModelType::MCoin, ModelType::MEgg3});
  rig.claw().tfBody->transform().SetLocalPosition({0, -8, 0});  // near the bottom: a long rise
  // Hold left the claw in Drag, so it is put back to Anchor before it is made to close.
  rig.claw().CurrentMovementState = ClawMovementState::Anchor;
  rig.claw().Clamp(5, 0.25f);
  rig.Seconds(1.6);
  EXPECT_EQ(payloads, std::vector<bool>{true});
  EXPECT_EQ(eggs, std::vector<ModelType>{ModelType::MEgg3});
}

// A column of stones under the claw, grabbed for real.
struct ClawGrabbing : ::testing::Test {
  MachineRig rig;
  std::vector<ClampedModel*> column;
  void SetUp() override {
    for (int i = 0; i < 5; ++i) {
      ClampedModel* m = rig.logic().GetModelFromFactory(ModelType::MStone5, {0, -6.4f + 1.05f * i, 0}, {});
      rig.logic().activeModelList.emplace_back(m);
      column.push_back(m);
    }
    rig.Frames(90);
  }
  float holderY() { return rig.claw().tfHolder->transform().position().y; }
};

TEST_F(ClawHolding, DroppedPrizesFallOnlyOnceTheHolderIsAtTwo) {
  // The closed claw low in the machine with two stones stacked inside it.
  UpdatedClawController& claw = rig.claw();
  claw.tfBody->transform().SetLocalPosition({0, -9.5f, 0});
  claw.SetSimulatePhysics(false);
  claw.SetSimulatePhysics(true);  // the claw jumps there instead of sweeping
  Vec3 holder = claw.tfHolder->transform().position();
  // With the holder already above 2.0 the dropped prize would fall at once, as in the five-prize
  // test, and the wait could not be seen.
  ASSERT_LT(holder.y, 0);
  claw.CurrentMovementState = ClawMovementState::Clamping;
  std::vector<ClampedModel*> inside;
  for (float dy : {-1.45f, -0.6f}) {
    inside.push_back(rig.logic().GetModelFromFactory(ModelType::MStone2, {holder.x, holder.y + dy, 0}, {}));
    rig.logic().activeModelList.emplace_back(inside.back());
  }
  // Here the physics reports the entries itself, which takes a few frames; Hold is not used.
  rig.Frames(3);
  ASSERT_EQ(claw.clampedModelList.size(), 2u);
  claw.CurrentMovementState = ClawMovementState::Drag;
  // No grab led to this Drag, so the speed and the upper limit of the rise are filled in by hand.
  claw.lastDragSpeed = 4;
  claw.deadLineY = rig.logic().deadLineY();
  Decide(0.1f);
  ASSERT_EQ(claw.clampedModelList.size(), 1u);
  // Either stone may be the one kept, so the dropped one is found by elimination.
  ClampedModel* dropped = inside[0] == claw.clampedModelList[0].get() ? inside[1] : inside[0];
  bool fell = false;
  for (int i = 0; i < 60 * 6 && !fell; ++i) {
    // Height and collider are both read before the frame advances, so they describe the same
    // moment. The loop gives up after 360 frames.
    bool low = claw.tfHolder->transform().position().y < UpdatedClawController::DROP_HEIGHT;
    if (low) {
      ASSERT_FALSE(dropped->colliderPaused()) << "it rides in the hooks while the holder is below 2.0";
      ASSERT_TRUE(claw.isDroppingItem);
    }
    fell = dropped->colliderPaused();
    rig.Frames(1);
  }
  ASSERT_TRUE(fell);
  EXPECT_GE(claw.tfHolder->transform().position().y, UpdatedClawController::DROP_HEIGHT);
  EXPECT_FALSE(claw.isDroppingItem);
  rig.Seconds(1.5);
  EXPECT_LT(dropped->transform().position().y, claw.tfHolder->transform().position().y - 2.5f) << "it fell out";
}

TEST_F(ClawGrabbing, APrizeThatSlipsOutDuringTheRiseIsNotPaid) {
  rig.engine().random().InitState(SeedWhere(1, [](float v) { return v >= 0.85f; }));
  rig.PressGrab();
  ASSERT_TRUE(rig.FramesUntil([&] { return rig.claw().CurrentMovementState == ClawMovementState::Drag; }, 10));
  // The count is taken only once the dropping is over, so that a later loss can only come from the
  // slip.
  ASSERT_TRUE(rig.FramesUntil([&] { return !rig.claw().isDroppingItem && holderY() > 0; }, 5));
  ASSERT_FALSE(rig.claw().clampedModelList.empty());
  size_t keptBefore = rig.claw().clampedModelList.size();
  ClampedModel* slipping = rig.claw().clampedModelList.front().get();
  // Moves the prize far out of the hooks; the frames that follow let the claw notice that it has
  // left.
  slipping->transform().SetPosition({-4, -6.3f, 0});
  rig.Frames(3);
  EXPECT_EQ(rig.claw().clampedModelList.size(), keptBefore - 1);
  ASSERT_TRUE(rig.FramesUntil([&] { return rig.logic().grabsFinished() == 1; }, 10));
  EXPECT_EQ(rig.logic().lastWonCount(), static_cast<int>(keptBefore) - 1);
  auto& machine = rig.logic().activeModelList;
  EXPECT_TRUE(std::any_of(machine.begin(), machine.end(), [&](auto& m) { return m.get() == slipping; }))
      << "it stays in the machine";
}

}  // namespace
}  // namespace fz::test
