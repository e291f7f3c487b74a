// The payout rules of a normal grab, without a scene: doubling, coin amounts, the carrot's
// speakers and levels, and what an egg hatches.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/data/DataTestSupport.h"
#include "game/data/MissionData.h"
#include "game/data/ModelRateRewardMap.h"
#include "game/machine/GrabPayoutRules.h"

namespace fz {
namespace {

// The rules take slots and a context instead of a scene, so the fixture owns both. The context
// holds the addresses of the clock, generator and catalog beside it, and both of its clock
// arguments are the same fixed clock. The generator's fixed seed makes a test draw the same
// sequence on every run.
class GrabPayoutRulesTest : public ::testing::Test {
 protected:
  ManualClock now{DateTime::FromCivil(2026, 3, 14, 10, 0, 0)};
  Random random{77};
  GameCatalog catalog = datatest::SmallCatalog();
  DataContext ctx{&now, &now, &random, &catalog};
  // Only the middle slot starts unlocked and none holds a creature, so a test sees just the
  // creatures it puts in.
  GrabPayoutRules::Slots slots{std::make_shared<FuzzletData>(false), std::make_shared<FuzzletData>(true),
                               std::make_shared<FuzzletData>(false)};

  // Unlocks the slot as well, because slots 0 and 2 start locked. The reference points into the
  // shared slot, so a test can read the creature again after a rule has changed it.
  FuzzletData& Put(int index, int id, int level) {
    FuzzletData& f = *slots[static_cast<size_t>(index)];
    f.isUnlocked = true;
    f.fuzzletId = id;
    f.level = level;
    f.RandomAttackAndHp(random);
    return f;
  }
};

TEST_F(GrabPayoutRulesTest, DoublingDrawsOnlyWhileTheBoostRuns) {
  // Must have the fixture's seed, and nothing may draw from either generator before the two are
  // compared.
  Random twin{77};
  // At rate 1 a draw would double at once, so twenty refusals can only come from the missing
  // boost.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(GrabPayoutRules::DrawDouble(false, 1.0f, random));
  // No draw was spent without the boost: both generators are still in step.
  EXPECT_EQ(random.NextU64(), twin.NextU64());

  // Rate 1 must win and rate 0 must lose whatever is drawn. A comparison wrong only at its equal
  // case would fail on rare draws, hence the repeats.
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(GrabPayoutRules::DrawDouble(true, 1.0f, random));
    EXPECT_FALSE(GrabPayoutRules::DrawDouble(true, 0.0f, random));
  }
}

TEST_F(GrabPayoutRulesTest, ACoinPaysOneOfItsRowsAmounts) {
  ModelRateRewardMap row;
  row.values = {5, 10, 20};
  std::set<int> seen;
  // If the three amounts are equally likely, 200 draws miss one with a chance of about 3 *
  // (2/3)^200, which is practically nil. A value outside the row would make the sets differ too.
  for (int i = 0; i < 200; ++i) seen.insert(GrabPayoutRules::DrawCoinAmount(&row, random));
  EXPECT_EQ(seen, (std::set<int>{5, 10, 20}));

  // A row without amounts and a missing row both pay 0.
  ModelRateRewardMap empty;
  EXPECT_EQ(GrabPayoutRules::DrawCoinAmount(&empty, random), 0);
  EXPECT_EQ(GrabPayoutRules::DrawCoinAmount(nullptr, random), 0);
}

TEST_F(GrabPayoutRulesTest, SpeakerCountFollowsTheDraw) {
  struct Case {
    float r;
    int speakers;
  };
  // Each limit belongs to the smaller count: 0.049 still gives three speakers, 0.05 gives two. For
  // an even draw from 0 to 1 that is 5% three, 10% two, 70% one and 15% none.
  for (Case c : {Case{0.0f, 3}, {0.049f, 3}, {0.05f, 2}, {0.149f, 2}, {0.15f, 1}, {0.849f, 1}, {0.85f, 0}, {1.0f, 0}})
    EXPECT_EQ(GrabPayoutRules::SpeakerCount(c.r), c.speakers) << "r = " << c.r;
}

TEST_F(GrabPayoutRulesTest, SpeakersAreDistinctAndNoMoreThanTheOwners) {
  // Covers no owners and more speakers than owners: n = 3 with 2 owners must give both indexes, 0
  // and 1, once each.
  for (int n = 0; n <= 3; ++n) {
    for (int owners = 0; owners <= 3; ++owners) {
      auto picked = GrabPayoutRules::PickSpeakers(owners, n, random);
      EXPECT_EQ(static_cast<int>(picked.size()), std::min(n, owners));
      std::set<int> unique(picked.begin(), picked.end());
      EXPECT_EQ(unique.size(), picked.size());
      for (int p : picked) EXPECT_TRUE(p >= 0 && p < owners);
    }
  }
}

TEST_F(GrabPayoutRulesTest, ACarrotRaisesEveryCreatureBelowItsMaximumOnly) {
  // Form 1 and its failed form 5 both stop at 10 (a failed form keeps its parent's cap).
  FuzzletData& growing = Put(0, 1, 3);
  FuzzletData& full = Put(1, 1, 10);
  FuzzletData& failedFull = Put(2, 5, 10);
  // Kept to show that a carrot does not reroll the hp of a full creature, even though its level
  // stays 10.
  float hpAtTen = full.hp;
  MissionData missions;
  auto mission = std::make_shared<MissionDetail>();
  mission->type = MissionType::LevelUpFuzzlet;
  mission->valueTarget = 10;
  missions.missions.push_back(mission);

  auto meals = GrabPayoutRules::FeedCarrot(slots, &missions, ctx);

  // Full creatures get a meal too, marked by wasMaxLevel, so the caller can still show them a
  // carrot.
  ASSERT_EQ(meals.size(), 3u);
  EXPECT_FALSE(meals[0].wasMaxLevel);
  EXPECT_TRUE(meals[1].wasMaxLevel);
  EXPECT_TRUE(meals[2].wasMaxLevel);
  EXPECT_EQ(growing.Level(), 4);
  EXPECT_EQ(growing.oldHps.size(), 4u);
  EXPECT_EQ(full.Level(), 10);
  EXPECT_EQ(full.hp, hpAtTen);
  EXPECT_EQ(failedFull.Level(), 10);
  // The mission counts levels gained, not meals: three meals with one level gained make 1.
  EXPECT_EQ(mission->currentValue, 1);
}

TEST_F(GrabPayoutRulesTest, ACarrotFeedsOnlyOwnedSlotsInSlotOrder) {
  // Filled from the back, so the expected order can only come from the slot indexes.
  Put(2, 9, 1);
  Put(1, 1, 4);
  auto meals = GrabPayoutRules::FeedCarrot(slots, nullptr, ctx);
  ASSERT_EQ(meals.size(), 2u);
  EXPECT_EQ(meals[0].slotIndex, 1);
  EXPECT_EQ(meals[1].slotIndex, 2);
  EXPECT_EQ(slots[1]->Level(), 5);
  EXPECT_EQ(slots[2]->Level(), 2);

  // An unlocked slot without a creature is not an owned one, so it yields no meal.
  GrabPayoutRules::Slots none{std::make_shared<FuzzletData>(true)};
  EXPECT_TRUE(GrabPayoutRules::FeedCarrot(none, nullptr, ctx).empty());
}

TEST_F(GrabPayoutRulesTest, EggCandidatesAreFirstFormsThenGrowingOwnedForms) {
  struct Case {
    const char* what;
    int id, level;
    bool candidate;
  };
  // Max levels in the small catalog: 1 -> 10, 2 -> 20, 3 (final) 30, 5 (failed of 1) 10, 6 -> 20.
  for (Case c : {Case{"final form below its maximum", 3, 1, false},
                 {"failed form below its maximum", 5, 3, true},
                 {"failed form at its maximum", 5, 10, false},
                 {"normal form at its maximum", 2, 20, false},
                 {"normal form below its maximum", 6, 2, true}}) {
    SCOPED_TRACE(c.what);
    for (auto& s : slots) s->Reset();
    Put(1, c.id, c.level);
    auto ids = GrabPayoutRules::EggCandidates(slots, ctx);
    // First forms 1 and 9 are candidates whatever is owned. The owned creature adds its id if its
    // form is not final and its level is below the cap: form 6 at 2 of 20 gives {1, 9, 6}, form 2
    // at 20 of 20 gives {1, 9}.
    std::vector<int> expected{1, 9};
    if (c.candidate) expected.push_back(c.id);
    EXPECT_EQ(ids, expected);
  }
}

TEST_F(GrabPayoutRulesTest, AnOwnedFirstFormIsNotListedTwice) {
  Put(0, 9, 2);
  Put(1, 6, 2);
  Put(2, 1, 1);
  // The slots hold 9, 6, 1, but the first forms lead in their own order and only 6 is appended.
  EXPECT_EQ(GrabPayoutRules::EggCandidates(slots, ctx), (std::vector<int>{1, 9, 6}));
}

TEST_F(GrabPayoutRulesTest, TheTutorialsEggsAlwaysHatchTheStarter) {
  // Form 6 can still grow, so it is a candidate that the tutorial stages have to pass over.
  Put(1, 6, 2);
  for (TutorialStage stage : {TutorialStage::Grab1stEgg, TutorialStage::GrabEggForExp})
    for (int i = 0; i < 30; ++i) EXPECT_EQ(GrabPayoutRules::HatchedFuzzletId(stage, slots, ctx), 1);

  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(GrabPayoutRules::HatchedFuzzletId(TutorialStage::Done, slots, ctx));
  EXPECT_EQ(seen, (std::set<int>{1, 6, 9}));
}

TEST_F(GrabPayoutRulesTest, TheSpeedBoostDoublesTheClaw) {
  EXPECT_FLOAT_EQ(GrabPayoutRules::ClawSpeed(4.5f, false), 4.5f);
  EXPECT_FLOAT_EQ(GrabPayoutRules::ClawSpeed(4.5f, true), 9.0f);
}

}  // namespace
}  // namespace fz
