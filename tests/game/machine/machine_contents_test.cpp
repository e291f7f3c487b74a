// The machine's contents in the scene: refills, the layout, the battle refill, the tutorial
// fills, giving prizes back, and the save and restore of the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "MachineRig.h"
#include "engine/physics/Collider2D.h"
#include "game/machine/ModelPools.h"

namespace fz::test {
namespace {

// The map has an entry only for kinds that are present, so its size is the number of different
// kinds. Looking up an absent kind with [] gives 0 but adds an entry, so take the size before such
// a lookup.
std::map<ModelType, int> KindsIn(PSGameLogicHandler& logic) {
  std::map<ModelType, int> out;
  for (auto& m : logic.activeModelList) ++out[m->modelType];
  return out;
}

// Tests the prize's position, not its outline, against fixed bounds, so a prize may touch a wall
// or the floor and still count as inside.
bool InsideMachine(const ClampedModel& m) {
  Vec3 p = m.transform().position();
  return std::abs(p.x) < 5.3f && p.y > -7.05f && p.y < 9.5f;
}

TEST(MachineRefill, ThirtyAskedGivesTheTwentyFiveTheMachineHolds) {
  MachineRig rig;
  // Fixed weights 1 and 4 split 25 exactly, so the count shows the cap.
  CMPlayScreenConfiguration c = rig.logic().config;
  // Equal ends of minMax take the chance out of the weights. With weights 1 and 4, 25 prizes split
  // into 5 eggs and 20 coins, whereas the 30 asked for would have given 6 and 24.
  c.modelGenerationList.resize(2);
  c.modelGenerationList[0].minMax = {1, 1};
  c.modelGenerationList[1].minMax = {4, 4};
  rig.logic().SetConfig(c);
  rig.logic().StartRoutine(rig.logic().GenerateModels(30));
  ASSERT_TRUE(rig.WaitForMachine());
  EXPECT_EQ(rig.logic().activeModelList.size(), 25u);
  auto kinds = KindsIn(rig.logic());
  int eggs = 0;
  // Eggs come in several kinds and the split between those is not fixed, so they are added up
  // before comparing.
  for (auto [k, n] : kinds) eggs += IsEggModel(k) ? n : 0;
  EXPECT_EQ(eggs, 5);
  EXPECT_EQ(kinds[ModelType::MCoin], 20);
}

// The machine's shuffle generator once lived for the whole process, so a refill came out in
// another order after any earlier test had shuffled. Each game starts it afresh.
TEST(MachineRefill, TheSameSeedGivesTheSameRefillOrderInEveryGame) {
  // The rig is created and destroyed inside the lambda, so the second call is a new game within
  // the same process, which is exactly where a generator that outlived its game would show.
  auto refillOrder = [] {
    MachineRig rig;
    rig.logic().StartRoutine(rig.logic().GenerateModels(25));
    EXPECT_TRUE(rig.WaitForMachine());
    std::vector<ModelType> order;
    for (auto& m : rig.logic().activeModelList) order.push_back(m->modelType);
    return order;
  };
  std::vector<ModelType> first = refillOrder();
  // Two empty lists would compare equal, so the first refill must have produced something.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(refillOrder(), first);
}

TEST(MachineRefill, EmptiesTheOldPrizesThroughTheFloorFirst) {
  MachineRig rig(RigOptions().Fill());
  ASSERT_TRUE(rig.WaitForMachine());
  // A copy, because the refill replaces the contents of activeModelList while the test still needs
  // to follow the old prizes.
  std::vector<Handle<ClampedModel>> old = rig.logic().activeModelList;
  ASSERT_FALSE(old.empty());
  rig.logic().RefreshMachine();
  rig.Frames(2);
  EXPECT_FALSE(rig.logic().canMoveClaw) << "a refill locks the claw";
  EXPECT_FALSE(rig.logic().grassCollider->enabled()) << "the floor opens";
  rig.Seconds(1.5);
  // Must be looked at before waiting for the machine: the pools may give these same objects new
  // places at the top, and their heights would then say nothing about the fall.
  for (auto& m : old) EXPECT_LT(m->transform().position().y, -7.5f) << "the old prizes fell out";
  ASSERT_TRUE(rig.WaitForMachine());
  EXPECT_TRUE(rig.logic().grassCollider->enabled());
  for (auto& m : rig.logic().activeModelList) EXPECT_TRUE(InsideMachine(*m));
  int reused = 0;
  // Compares the objects themselves, since a new prize of the same kind would not prove that a
  // pool was used.
  for (auto& m : rig.logic().activeModelList)
    reused += std::any_of(old.begin(), old.end(), [&](auto& o) { return o.get() == m.get(); });
  EXPECT_GT(reused, 0) << "the pools hand the old objects out again";
}

TEST(MachineRefill, ASecondRefillWaitsForTheFirst) {
  MachineRig rig;
  rig.logic().RefreshMachine();
  // Called while the first refill is still pending, with no frame between them, so this request
  // has to queue.
  rig.logic().RefreshMachine();
  // The claw is locked once per refill: two separate locks, never one long overlap.
  int locks = 0;
  // Read after both requests and before any frame runs. Only a change from free to locked counts,
  // so a lock that lasts many frames is counted once, and two refills running over each other
  // would give 1 instead of 2.
  bool was = rig.logic().canMoveClaw;
  ASSERT_TRUE(rig.FramesUntil([&] {
    bool now = rig.logic().canMoveClaw;
    if (was && !now) ++locks;
    was = now;
    return !rig.logic().refilling() && now;
  }, 20));
  EXPECT_EQ(locks, 2);
  int lo = rig.logic().config.minTotalAmount, hi = rig.logic().config.maxTotalAmount;
  int n = static_cast<int>(rig.logic().activeModelList.size());
  EXPECT_GE(n, lo - 2) << "one refill's prizes: the second emptied the first";
  EXPECT_LE(n, hi + 2);
}

TEST(MachineLayoutScene, TwentyPrizesStartInFourRows) {
  MachineRig rig;
  rig.logic().GenerateModels(std::vector<ModelType>(20, ModelType::MStone2), nullptr);
  auto& list = rig.logic().activeModelList;
  ASSERT_EQ(list.size(), 20u);
  const float top = rig.logic().config.modelGenPosition.y;
  std::map<int, int> rows;
  for (auto& m : list) {
    float y = m->transform().position().y;
    // Turns the height into a row number, counting down from the top in steps of 2. A prize at the
    // top gives 0, one that hangs 1 lower still gives 0, and one 2 lower gives 1. The added 0.01
    // keeps a rounding error from putting a prize at the start of a row into the row above.
    ++rows[static_cast<int>((top + 0.01f - y) / 2.0f)];
    EXPECT_EQ(m->transform().position().z, 0);
  }
  EXPECT_EQ(rows, (std::map<int, int>{{0, 6}, {1, 6}, {2, 6}, {3, 2}}));
  // Within one row the heights differ as well: the sixth prize starts 1 below the first, which is
  // why the row number above is cut off and not rounded.
  EXPECT_NEAR(list[0]->transform().position().y - list[5]->transform().position().y, 1.0f, 1e-4f);
  // No frame has run yet, so the claw has to be locked by the call itself and not by a later step
  // of the routine.
  EXPECT_FALSE(rig.logic().canMoveClaw);
  ASSERT_TRUE(rig.WaitForMachine());
  EXPECT_TRUE(rig.logic().canMoveClaw) << "play goes on once they settled";
  for (auto& m : list) EXPECT_TRUE(InsideMachine(*m));
}

TEST(MachineRefill, TheBattleRefillMakesNineteenStonesWithTheEnemysTypes) {
  // The empty list is a case of its own: a battle without any enemy types must still get its full
  // 19 stones.
  for (std::vector<StoneType> types : {std::vector<StoneType>{StoneType::Fire, StoneType::Ice}, std::vector<StoneType>{}}) {
    SCOPED_TRACE(types.size());
    MachineRig rig(RigOptions().Fill());
    ASSERT_TRUE(rig.WaitForMachine());
    // The mode must be switched before the routine starts, because a battle refill that finds the
    // normal mode after its wait gives up without touching the prizes.
    PSGameManager::gamePlayMode() = GamePlayMode::Battle;
    rig.logic().StartRoutine(rig.logic().GenerateStoneForBattleRoutine(types));
    ASSERT_TRUE(rig.WaitForMachine());
    auto& list = rig.logic().activeModelList;
    ASSERT_EQ(list.size(), 19u);
    for (auto& m : list) EXPECT_TRUE(IsStoneModel(m->modelType));
    EXPECT_EQ(rig.logic().stoneTypesCounterEnemy, types);
  }
}

TEST(MachineRefill, ARefillThatMeetsAnotherModeAfterItsWaitGivesUp) {
  MachineRig rig(RigOptions().Fill());
  ASSERT_TRUE(rig.WaitForMachine());
  const size_t before = rig.logic().activeModelList.size();
  // A battle refill whose battle ended while it waited for the claw.
  rig.logic().canMoveClaw = false;
  // The claw was locked by hand to hold the routine at its wait. The mode is Normal throughout, so
  // when the claw is freed the routine finds no battle and must leave the prizes alone.
  rig.logic().StartRoutine(rig.logic().GenerateStoneForBattleRoutine({StoneType::Fire}));
  rig.logic().canMoveClaw = true;
  ASSERT_TRUE(rig.WaitForMachine());
  EXPECT_EQ(rig.logic().activeModelList.size(), before);
  // A normal refill that meets a battle waits for the normal machine to come back.
  rig.logic().canMoveClaw = false;
  rig.logic().RefreshMachine();
  // The order matters: the refill is asked for in normal mode and held by the locked claw, and
  // only then does the battle begin. Freed, it must keep the prizes and remember the request.
  PSGameManager::gamePlayMode() = GamePlayMode::Battle;
  rig.logic().canMoveClaw = true;
  ASSERT_TRUE(rig.WaitForMachine());
  EXPECT_EQ(rig.logic().activeModelList.size(), before);
  EXPECT_TRUE(rig.logic().hasDeferredRefill());
  PSGameManager::gamePlayMode() = GamePlayMode::Normal;
  // The request is cleared by this call, before the new refill has finished, so it cannot be run a
  // second time.
  rig.logic().RunDeferredRefill();
  EXPECT_FALSE(rig.logic().hasDeferredRefill());
  ASSERT_TRUE(rig.WaitForMachine());
  EXPECT_GE(static_cast<int>(rig.logic().activeModelList.size()), rig.logic().config.minTotalAmount - 2);
  EXPECT_LE(static_cast<int>(rig.logic().activeModelList.size()), rig.logic().config.maxTotalAmount + 2);
}

TEST(MachineFills, TutorialFillsOnlyFillAnEmptyMachine) {
  // With a coin left the expected count is 1, the coin itself: a fill that finds anything in the
  // machine adds nothing and removes nothing.
  struct Case { const char* name; std::function<void(PSGameLogicHandler&)> fill; bool coinLeft; size_t count; };
  const Case cases[] = {
      {"five carrots", [](PSGameLogicHandler& l) { l.GenerateCarrot(5); }, false, 5},
      {"five carrots with a coin left does nothing", [](PSGameLogicHandler& l) { l.GenerateCarrot(5); }, true, 1},
      {"three eggs", [](PSGameLogicHandler& l) { l.GenerateEggIfNeeded(3); }, false, 3},
      {"eggs with a coin left do nothing", [](PSGameLogicHandler& l) { l.GenerateEggIfNeeded(3); }, true, 1},
      {"stones and a coin without a creature: the two fixed stones", [](PSGameLogicHandler& l) {
         l.GenerateStoneAndCoinIfNeeded();
       }, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineRig rig;
    // The factory only hands out the object. It has to be added to activeModelList by hand, or the
    // fills would take the machine for empty.
    if (c.coinLeft)
      rig.logic().activeModelList.emplace_back(rig.logic().GetModelFromFactory(ModelType::MCoin, {0, -6, 0}, {}));
    // A fill puts its prizes into the list before it returns, so the count can be read without
    // running a frame.
    c.fill(rig.logic());
    EXPECT_EQ(rig.logic().activeModelList.size(), c.count);
    if (c.coinLeft) EXPECT_EQ(rig.logic().activeModelList[0]->modelType, ModelType::MCoin);
  }
}

TEST(MachineFills, EggFillsDrawEveryEggKind) {
  MachineRig rig;
  // 25 eggs for five kinds leave ample room for each kind to turn up.
  rig.logic().GenerateEggIfNeeded(25);
  auto kinds = KindsIn(rig.logic());
  EXPECT_EQ(kinds.size(), 5u);
  for (auto [k, n] : kinds) EXPECT_TRUE(IsEggModel(k));
}

TEST(MachinePools, GivingPrizesBackEmptiesTheListsAndReusesTheObjects) {
  MachineRig rig;
  auto& logic = rig.logic();
  ClampedModel* a = logic.GetModelFromFactory(ModelType::MGem, {0, -6, 0}, {});
  ClampedModel* b = logic.GetModelFromFactory(ModelType::MGem, {1, -6, 0}, {});
  logic.activeModelList = {a, b};
  // The same prize is also put into the claw's list, as if it were being carried. Removing it must
  // clear both lists, or the claw would go on holding an inactive object that the pool may hand
  // out again.
  rig.claw().clampedModelList = {a};
  logic.RemoveClampedModel({a});
  EXPECT_EQ(logic.activeModelList.size(), 1u);
  EXPECT_TRUE(rig.claw().clampedModelList.empty());
  EXPECT_FALSE(a->gameObject().activeSelf());
  // Asks for the same kind again and expects the same address. The prize b was not given back, so
  // it must not come out here.
  EXPECT_EQ(logic.GetModelFromFactory(ModelType::MGem, {2, -6, 0}, {}), a) << "taken again from its pool";
  // Listed again by hand, so that RemoveAllModel has two prizes to give back.
  logic.activeModelList.emplace_back(a);
  logic.RemoveAllModel();
  EXPECT_TRUE(logic.activeModelList.empty());
  EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST(MachinePools, AKindWithoutATemplateGivesNothingAndSaysSo) {
  MachineRig rig;
  CMPlayScreenConfiguration c = rig.logic().config;
  // The templates come from this list, so shortening it to its first entry leaves the factory with
  // nothing to build a coin or a carrot from.
  c.modelGenerationList.resize(1);  // eggs only
  rig.logic().SetConfig(c);
  EXPECT_EQ(rig.logic().GetModelFromFactory(ModelType::MCoin, {0, 0, 0}, {}), nullptr);
  // The factory gives null for each carrot, and the fill must skip it: a null entry in the list
  // would be dereferenced by every loop over the prizes.
  rig.logic().GenerateCarrot(3);
  EXPECT_TRUE(rig.logic().activeModelList.empty());
}

TEST(MachineSave, RestoringTheSavedMachineGivesTheSameKindsPlacesAndTurns) {
  MachineRig rig(RigOptions().Player().Fill());
  ASSERT_TRUE(rig.WaitForMachine());
  rig.Seconds(2);
  std::vector<PersistentModelData> before;
  // Taken right before the save with no frame between the two, so both see the same places.
  for (auto& m : rig.logic().activeModelList)
    before.emplace_back(m->modelType, m->transform().position(), m->transform().eulerAngles());
  rig.logic().SaveOldData();
  ASSERT_EQ(DataManager::Instance().gamePlayItems.size(), before.size());
  DataManager::Save();

  rig.engine().time().SetTimeScale(0);  // no physics step between the restore and the look
  rig.Reload();                           // a new play screen restores from the player data
  // Fetched again after the reload, because the new play screen has its own logic handler and a
  // reference from before would belong to the old one.
  auto& list = rig.logic().activeModelList;
  ASSERT_EQ(list.size(), before.size());
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    // Compared by index, so the order of the prizes has to survive the save as well. Places must
    // come back exactly, while the turn is allowed a small rounding error.
    EXPECT_EQ(list[i]->modelType, before[i].modelType);
    EXPECT_EQ(list[i]->transform().position(), before[i].position);
    EXPECT_NEAR(list[i]->transform().eulerAngles().z, before[i].rotation.z, 1e-4f);
    EXPECT_EQ(list[i]->transform().parent(), &rig.logic().tfInactiveHolder->transform());
  }
  rig.engine().time().SetTimeScale(1);
}

TEST(MachineSave, ASavedPrizeOutsideThisMachineIsPutBackInside) {
  MachineRig rig;
  PSGameLogicHandler& logic = rig.logic();
  // The coin lies too far right and below the floor, the gem too far left, so both side limits and
  // the floor are put to use.
  logic.LoadOldModels({{ModelType::MCoin, {100, -100, 0}, {}}, {ModelType::MGem, {-100, 0, 0}, {}}});
  ASSERT_EQ(logic.activeModelList.size(), 2u);
  float left = logic.tfLeftBox->transform().position().x, right = logic.tfRightBox->transform().position().x;
  Rect floor = logic.grassCollider->bounds();
  for (auto& m : logic.activeModelList) {
    Vec3 p = m->transform().position();
    // The limits are read from the boxes and the floor of this scene, not from InsideMachine. With
    // y pointing up, floor.y + floor.h is the floor's upper side, so a prize inside the floor
    // fails too.
    EXPECT_GE(p.x, left);
    EXPECT_LE(p.x, right);
    EXPECT_GE(p.y, floor.y + floor.h);
  }
}

TEST(MachineSave, NothingIsSavedInBattleAndAnEmptySaveRestoresNothing) {
  MachineRig rig(RigOptions().Player());
  // A prize has to be in the machine, or an empty save would prove nothing about the battle mode.
  // The same coin later shows that loading an empty save does not clear the list.
  rig.logic().activeModelList.emplace_back(rig.logic().GetModelFromFactory(ModelType::MCoin, {0, -6, 0}, {}));
  PSGameManager::gamePlayMode() = GamePlayMode::Battle;
  rig.logic().SaveOldData();
  EXPECT_TRUE(DataManager::Instance().gamePlayItems.empty());
  PSGameManager::gamePlayMode() = GamePlayMode::Normal;
  rig.logic().LoadOldModel();
  EXPECT_EQ(rig.logic().activeModelList.size(), 1u) << "an empty save leaves the machine as it is";
}

TEST(MachineShuffle, KeepsEveryEntryAndMovesThem) {
  std::vector<int> list(30);
  for (int i = 0; i < 30; ++i) list[i] = i;
  std::vector<int> shuffled = list;
  // For 30 different entries, getting the original order back by chance is practically impossible,
  // so an unchanged list means that nothing was shuffled.
  PSGameLogicHandler::Shuffle(shuffled);
  EXPECT_NE(shuffled, list);
  // Sorting the result must give back 0 to 29, which shows that no entry was lost or doubled on
  // the way.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, list);
  // The smallest lists have nothing to swap and must pass through without an index leaving the
  // range.
  std::vector<int> one{7}, none;
  PSGameLogicHandler::Shuffle(one);
  PSGameLogicHandler::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
}  // namespace fz::test
