// What a grab pays, on the real play screen with the creature side on it: prizes are put
// into the claw as its holder would take them, then the claw reports its arrival at the top
// and the play logic runs the payout before it resets the claw and saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/ui/Text.h"
#include "game/core/DataMessage.h"
#include "game/creatures/CreatureRig.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/ui/BoxChatController.h"
#include "game/machine/GrabPayout.h"
#include "game/machine/MachineRig.h"

namespace fz {
namespace {

using test::MachineRig;
using test::RigOptions;

class GrabPayoutTest : public ::testing::Test, public test::CreatureScreen {
 protected:
  void SetUp() override {
    rig = std::make_unique<MachineRig>(RigOptions().Player().BeforeStart([this](PSGameManager& gm) {
      BuildCreatures(gm.engine());
      payout = GrabPayout::Attach(*gm.logicHandler);
    }));
    AttachPorts();  // over the manager's own ports
    data->tutorialStage = TutorialStage::Done;
    data->didTutorialBattle = true;
    data->unlockedFuzzlets.clear();
    for (const FuzzletInfo& f : catalog().fuzzletInfos.fuzzletInfos) data->unlockedFuzzlets.push_back(f.id);
    catalog().battleInfo.doubleDamageCoinRate = 1;
    catalog().battleInfo.doubleDamageGemRate = 1;
    catalog().battleInfo.doubleDamageStoneRate = 1;
    log.Clear();  // the new player's first save
  }
  void TearDown() override {
    DetachPorts();
    rig.reset();
  }

  static GameCatalog& catalog() { return *GameInformation::Instance(); }
  UpdatedClawController& claw() { return rig->claw(); }
  // The prizes in the claw as its holder area takes them on the way down.
  void Hold(const std::vector<ModelType>& kinds) {
    claw().CurrentMovementState = ClawMovementState::Anchor;
    claw().isClamped = true;
    float x = -3;
    for (ModelType k : kinds) {
      ClampedModel* m = rig->logic().GetModelFromFactory(k, {x, -3.5f, 0}, {});
      rig->logic().activeModelList.emplace_back(m);
      claw().OnClawHolderTriggerEnter2D(*m->collider2D);
      x += 1.5f;
    }
    claw().CurrentMovementState = ClawMovementState::Drag;
    claw().isDroppingItem = false;
  }
  // The claw rises from its rest height, so it reports its arrival at once.
  void Arrive() {
    rig->logic().canMoveClaw = true;
    rig->logic().allowHorizontalClawMoving = false;
    rig->Frames(3);
  }
  bool ClawReset() { return rig->logic().canMoveClaw && claw().CurrentMovementState == ClawMovementState::NonVertical; }
  // Amounts of the "Coins" texts, in order.
  std::vector<int> CoinTexts() const {
    std::vector<int> out;
    for (const std::string& c : calls)
      if (c.rfind("text Coins +", 0) == 0) out.push_back(std::stoi(c.substr(12)));
    return out;
  }
  const BoxChatController& clawBubble() { return *claw().boxChatController; }
  const BoxChatController& slotBubble(int i) { return *Slot(i).boxChatController; }

  std::unique_ptr<MachineRig> rig;
  GrabPayout* payout = nullptr;
  datatest::LogRecorder log;
};

TEST_F(GrabPayoutTest, ACoinAndAnEggPayGoldFirstThenOpenTheCatchPopupAndResetTheClawAfterIt) {
  data->SetGold(0);
  Hold({ModelType::MEgg2, ModelType::MCoin});
  Arrive();
  ASSERT_EQ(CoinTexts().size(), 1u);
  EXPECT_EQ(data->Gold(), CoinTexts()[0]);
  EXPECT_TRUE(catchPopup->gameObject().activeSelf());
  EXPECT_LT(IndexOf("text Coins"), IndexOf("buttons")) << "the coin's text before the popup";
  rig->Seconds(3);
  EXPECT_FALSE(ClawReset());
  EXPECT_EQ(log.Count("Save time"), 0);

  catchPopup->OnCatchClicked();
  rig->Seconds(0.5);
  EXPECT_TRUE(ClawReset());
  EXPECT_EQ(log.Count("Save time"), 1);
  EXPECT_EQ(data->fuzzletDatas[1]->hasFuzzlet(), true);
  EXPECT_TRUE(claw().clampedModelList.empty());
}

TEST_F(GrabPayoutTest, WithDoubleDamageAtRateOneCoinsAndGemsPayTwice) {
  rig->StartBoost(BoostType::DoubleDamage);
  data->SetGold(0);
  data->SetDiamond(0);
  Hold({ModelType::MCoin, ModelType::MCoin});
  Arrive();
  std::vector<int> coins = CoinTexts();
  ASSERT_EQ(coins.size(), 2u);
  const std::vector<int>& amounts = catalog().playScreenConfiguration.FindRow(ModelType::MCoin)->values;
  for (int c : coins)
    EXPECT_TRUE(c % 2 == 0 && std::count(amounts.begin(), amounts.end(), c / 2) > 0) << c << " is twice an amount";
  EXPECT_EQ(data->Gold(), coins[0] + coins[1]);
  EXPECT_EQ(clawBubble().message(), "Double!");
  rig->Seconds(2);

  Hold({ModelType::MGem});
  Arrive();
  EXPECT_EQ(data->Diamond(), 2 * catalog().playScreenConfiguration.FindRow(ModelType::MGem)->value);
  EXPECT_FLOAT_EQ(clawBubble().alpha(), 0.0f) << "a double gem says nothing";
}

TEST_F(GrabPayoutTest, AStonePaysOneOrTwoWithDoubleDamage) {
  for (bool boost : {false, true}) {
    SCOPED_TRACE(boost);
    if (boost) rig->StartBoost(BoostType::DoubleDamage);
    calls.clear();
    Hold({ModelTypeOfStone(StoneType::Fire)});
    Arrive();
    rig->Seconds(0.5);
    EXPECT_EQ(data->FindStone(StoneType::Fire)->quantity, boost ? 3 : 1);
    EXPECT_EQ(Count(boost ? "stone 2 stone/Fire" : "stone 1 stone/Fire"), 1);
    EXPECT_TRUE(ClawReset());
  }
}

TEST_F(GrabPayoutTest, ACarrotRaisesTheGrowingCreatureAndTheFullOneSaysSo) {
  FuzzletData& growing = Put(0, 2, 3);
  FuzzletData& full = Put(1, 2, 10);
  data->fuzzletDatas[2]->isUnlocked = true;
  FuzzletSlotPopups::RefreshFuzzlet(rig->engine());
  bool fullSpoke = false;
  for (int round = 0; round < 40 && !fullSpoke; ++round) {
    growing.SetLevel(3, DataManager::Context().Rng());
    calls.clear();
    int levelUps = rig->audio().CountPlayed("petLevelUp");
    Hold({ModelType::MCarrot});
    Arrive();
    EXPECT_EQ(growing.Level(), 4);
    EXPECT_EQ(full.Level(), 10);
    EXPECT_EQ(Count("carrot 0"), 1);
    EXPECT_EQ(Count("carrot 1 full"), 1);
    EXPECT_EQ(Count("carrot 2"), 0) << "an empty slot gets no carrot";
    rig->Seconds(CreatureScreen::kCarrotFlight + 0.05);
    EXPECT_EQ(rig->audio().CountPlayed("petLevelUp") - levelUps, 1) << "only the growing one levels up";
    const auto& lines = catalog().playScreenConfiguration.boxChatConfig;
    auto said = [](const BoxChatController& b, const std::vector<std::string>& list) {
      return b.alpha() > 0.5f && std::find(list.begin(), list.end(), b.message()) != list.end();
    };
    if (slotBubble(0).alpha() > 0.5f) EXPECT_TRUE(said(slotBubble(0), lines.fuzzletEatCarrotAndNotFulls));
    if (slotBubble(1).alpha() > 0.5f) {
      EXPECT_TRUE(said(slotBubble(1), lines.fuzzletEatCarrotWhenFull));
      fullSpoke = true;
    }
    rig->Seconds(1.5);
  }
  EXPECT_TRUE(fullSpoke);
}

TEST_F(GrabPayoutTest, WithTheChatBubblesOffNoCreatureSpeaks) {
  data->isFuzzletChatboxEnabled = false;
  Put(0, 2, 3);
  Put(1, 2, 10);
  FuzzletSlotPopups::RefreshFuzzlet(rig->engine());
  for (int round = 0; round < 10; ++round) {
    Hold({ModelType::MCarrot});
    Arrive();
    rig->Seconds(CreatureScreen::kCarrotFlight + 0.05);
    EXPECT_FLOAT_EQ(slotBubble(0).alpha(), 0.0f);
    EXPECT_FLOAT_EQ(slotBubble(1).alpha(), 0.0f);
  }
}

// The carrot's flights land after the next prizes started; a landing used to finish
// whatever prize was being paid then, so an egg's catch popup was left open behind a reset
// claw and a written save.
TEST_F(GrabPayoutTest, ACarrotCountsAsPaidAfterHalfASecondAndItsLateFlightsFinishNothingElse) {
  Put(1, 2, 3);
  FuzzletSlotPopups::RefreshFuzzlet(rig->engine());
  data->SetGold(0);
  Hold({ModelType::MEgg, ModelType::MCarrot, ModelType::MCoin});
  Arrive();
  rig->Seconds(0.4);
  EXPECT_EQ(data->Gold(), 0) << "the coin waits for the carrot";
  rig->Seconds(0.2);
  EXPECT_GT(data->Gold(), 0);
  rig->Seconds(0.1);
  EXPECT_TRUE(catchPopup->gameObject().activeSelf());
  rig->Seconds(3);  // the carrot has landed meanwhile
  EXPECT_TRUE(catchPopup->gameObject().activeSelf());
  EXPECT_FALSE(ClawReset());
  EXPECT_TRUE(payout->isPayingOut());
  catchPopup->OnReleaseClicked();
  rig->Seconds(0.5);
  EXPECT_TRUE(ClawReset());
  EXPECT_FALSE(payout->isPayingOut());
}

TEST_F(GrabPayoutTest, TheTutorialsEggAlwaysHatchesTheStarter) {
  data->tutorialStage = TutorialStage::Grab1stEgg;
  for (int i = 0; i < 5; ++i) {
    Hold({static_cast<ModelType>(static_cast<int>(ModelType::MEgg1) + i % 4)});
    Arrive();
    EXPECT_EQ(catchPopup->txtName->text(), "Valentine");
    catchPopup->OnReleaseClicked();
    rig->Seconds(0.5);
  }
}

TEST_F(GrabPayoutTest, AGrabThatBringsUpNothingStillResetsTheClawAndSaves) {
  Hold({});
  Arrive();
  EXPECT_TRUE(ClawReset());
  EXPECT_EQ(log.Count("Save time"), 1);
}

TEST_F(GrabPayoutTest, TheMissionsCountCoinsEggsAndLevels) {
  auto& missions = data->missionData->missions;
  missions.clear();
  for (MissionType t : {MissionType::CollectCoin, MissionType::CollectEgg, MissionType::LevelUpFuzzlet}) {
    auto m = std::make_shared<MissionDetail>();
    m->type = t;
    m->valueTarget = 10;
    missions.push_back(m);
  }
  Put(0, 2, 3);
  Put(1, 2, 4);
  FuzzletSlotPopups::RefreshFuzzlet(rig->engine());
  Hold({ModelType::MCoin, ModelType::MCarrot, ModelType::MEgg});
  Arrive();
  rig->Seconds(1);
  catchPopup->OnReleaseClicked();
  rig->Seconds(0.5);
  EXPECT_EQ(missions[0]->currentValue, 1);
  EXPECT_EQ(missions[1]->currentValue, 1);
  EXPECT_EQ(missions[2]->currentValue, 2);
}

TEST_F(GrabPayoutTest, TheSpeedBoostSaysSpeedUpAndDoublesTheClaw) {
  float speed = catalog().playScreenConfiguration.clawDragSpeed;
  for (bool boost : {false, true}) {
    SCOPED_TRACE(boost);
    if (boost) rig->StartBoost(BoostType::Speed);
    rig->PressGrab();
    rig->Frames(2);
    EXPECT_FLOAT_EQ(claw().lastAnchorSpeed, boost ? 2 * speed : speed);
    EXPECT_EQ(clawBubble().message(), boost ? "Speed Up!" : "");
    ASSERT_TRUE(rig->FramesUntil([&] { return claw().CurrentMovementState == ClawMovementState::Drag; }, 20));
    EXPECT_FLOAT_EQ(claw().lastDragSpeed, boost ? 2 * speed : speed);
    ASSERT_TRUE(rig->FramesUntil([&] { return ClawReset(); }, 20));
    rig->Seconds(1.5);
  }
}

}  // namespace
}  // namespace fz

namespace fz {
namespace {

// In battle mode the stones of a grab are one turn of the battle; anything else the claw
// brought up is given back unpaid, and the machine is refilled only when the grab emptied it
// and the battle goes on.
TEST_F(GrabPayoutTest, InBattleTheGrabbedStonesAttackAndNothingElsePays) {
  std::vector<std::vector<StoneType>> turns;
  std::vector<size_t> origins;
  bool goesOn = true;
  rig->logic().payBattleGrab = [&](std::vector<StoneType> stones, std::vector<Vec3> from) -> Routine {
    turns.push_back(std::move(stones));
    origins.push_back(from.size());
    co_return;
  };
  rig->logic().battleGoesOn = [&] { return goesOn; };
  PSGameManager::gamePlayMode() = GamePlayMode::Battle;
  const int gold = data->Gold();
  // One stone stays in the machine: no refill.
  ClampedModel* left = rig->logic().GetModelFromFactory(ModelType::MStone1, {4, -3.5f, 0}, {});
  rig->logic().activeModelList.emplace_back(left);
  Hold({ModelType::MStone4, ModelType::MCoin, ModelType::MStone2});
  Arrive();
  rig->Seconds(0.5);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0], (std::vector<StoneType>{StoneTypeOfModel(ModelType::MStone4), StoneTypeOfModel(ModelType::MStone2)}));
  EXPECT_EQ(origins[0], 2u);  // each stone flies from where it was brought up
  EXPECT_EQ(data->Gold(), gold);
  EXPECT_TRUE(ClawReset());
  EXPECT_EQ(rig->logic().activeModelList.size(), 1u);
  EXPECT_FALSE(rig->logic().refilling());
  // A finished battle gets no refill even when the grab empties the machine.
  goesOn = false;
  rig->logic().activeModelList.clear();
  Hold({ModelType::MStone3});
  Arrive();
  rig->Seconds(0.5);
  EXPECT_EQ(turns.size(), 2u);
  EXPECT_FALSE(rig->logic().refilling());
  // While it goes on, an emptied machine is filled for battle.
  goesOn = true;
  Hold({ModelType::MStone3});
  Arrive();
  rig->Seconds(0.2);
  EXPECT_TRUE(rig->logic().refilling());
}

}  // namespace
}  // namespace fz
