// The rules of the records every screen calls at start-up: spinner, missions, stone shop,
// boosts and characters.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DataTestSupport.h"

namespace fz::datatest {
namespace {

// ctx holds pointers to the other members, so a test can move the clock or edit the catalog
// between calls and the next call sees it. One clock fills both clock slots of the context. The
// fixed seed makes each run draw the same values, so the counting tests below cannot fail by
// chance now and then.
class RecordsTest : public ::testing::Test {
 protected:
  ManualClock clock{DateTime::FromCivil(2026, 3, 14, 10, 0, 0)};
  Random random{31};
  GameCatalog catalog = SmallCatalog();
  DataContext ctx{&clock, &clock, &random, &catalog};
};

TEST_F(RecordsTest, TheSpinnerGivesAFreeSpinPerDayAndNewSlotsPerPeriod) {
  SpinnerData s;
  s.CheckAndResetData(ctx);
  ASSERT_EQ(s.slotDatas.size(), catalog.spinnerInfo.slotInfos.size()) << "first opening draws the slots";
  EXPECT_TRUE(s.haveNewSpinVideo);
  EXPECT_EQ(s.spinnedCount, 0);
  EXPECT_EQ(s.lastResetTime, clock.Now());
  EXPECT_EQ(s.nextResetTime(ctx), clock.Now().AddSeconds(3600));
  for (size_t i = 0; i < s.slotDatas.size(); ++i) {
    EXPECT_EQ(s.slotDatas[i].slotType, catalog.spinnerInfo.slotInfos[i].slotType);
    EXPECT_EQ(s.slotDatas[i].value, catalog.spinnerInfo.slotInfos[i].value);
    EXPECT_EQ(s.slotDatas[i].weight, catalog.spinnerInfo.slotInfos[i].weight);
  }
  // Slots 1 and 3 are the Stone slots of the small catalog.
  EXPECT_NE(s.slotDatas[1].stoneType, s.slotDatas[3].stoneType) << "two Stone slots never share an element";

  struct Step {
    const char* name;
    DateTime at;
    bool newSlots;
    bool freeSpinBack;
  };
  // The period is 3600 seconds and its last second still belongs to it. Slots drawn at 10:00:00
  // stand at 11:00:00 and change at 11:00:01. The draw at 23:30:00 lasts until 00:30:00, so
  // midnight brings back only the free spin, and 00:30:01 brings only new slots. The two resets
  // are independent.
  const Step steps[] = {
      {"within the period", DateTime::FromCivil(2026, 3, 14, 11, 0, 0), false, false},
      {"just after the period", DateTime::FromCivil(2026, 3, 14, 11, 0, 1), true, false},
      {"late that evening", DateTime::FromCivil(2026, 3, 14, 23, 30, 0), true, false},
      {"at midnight, inside the period", DateTime::FromCivil(2026, 3, 15, 0, 0, 0), false, true},
      {"when that period ends", DateTime::FromCivil(2026, 3, 15, 0, 30, 1), true, false},
  };
  for (const Step& step : steps) {
    // Each step starts with everything used up, so a reset shows as a change and a missing one as
    // the old value.
    s.spinnedCount = 1;
    s.spinnedVideoCount = 1;
    s.haveNewSpinVideo = false;
    clock.Set(step.at);
    DateTime before = s.lastResetTime;
    s.CheckAndResetData(ctx);
    EXPECT_EQ(s.spinnedCount, step.freeSpinBack ? 0 : 1) << step.name;
    EXPECT_EQ(s.spinnedVideoCount, step.newSlots ? 0 : 1) << step.name;
    EXPECT_EQ(s.haveNewSpinVideo, step.newSlots) << step.name;
    EXPECT_EQ(s.lastResetTime, step.newSlots ? step.at : before) << step.name;
  }
}

TEST_F(RecordsTest, StoneSlotsNeverRepeatAnElementOverManyWheels) {
  // With sixteen Stone slots on one wheel, a single repeated element would leave fewer than 16 in
  // the set.
  catalog.spinnerInfo.slotInfos.clear();
  for (int i = 0; i < 16; ++i) {
    SpinnerSlotInfo slot;
    slot.slotType = SpinnerSlotType::Stone;
    catalog.spinnerInfo.slotInfos.push_back(slot);
  }
  SpinnerData s;
  for (int period = 0; period < 50; ++period) {
    // One second more than the period, since its exact end does not draw yet.
    clock.Advance(3601);
    s.CheckAndResetData(ctx);
    std::set<StoneType> seen;
    for (const auto& slot : s.slotDatas) seen.insert(slot.stoneType);
    ASSERT_EQ(seen.size(), 16u);
  }
}

TEST_F(RecordsTest, MissionsAreOnePerTierInAscendingOrderThenTheFinalMission) {
  MissionData m;
  m.CheckAndGenerateMissions(ctx);
  ASSERT_EQ(m.missions.size(), 4u);
  EXPECT_EQ(m.missions[0]->type, MissionType::CollectCoin) << "tier 10";
  // Tier 20 has two templates and either may be drawn, so both kinds are accepted.
  EXPECT_TRUE(m.missions[1]->type == MissionType::Battle || m.missions[1]->type == MissionType::EvolveFuzzlet)
      << "tier 20";
  EXPECT_EQ(m.missions[2]->type, MissionType::CollectEgg) << "tier 50";
  EXPECT_EQ(m.missions[3]->type, MissionType::FinishAllMission);
  EXPECT_EQ(m.missions[3]->valueTarget, MissionData::numberOfMission);
  // Rewards are held by pointer; the dereference compares kind and quantity, not addresses.
  EXPECT_EQ(*m.missions[3]->reward, ItemData(ItemType::Diamond, 5));
  EXPECT_EQ(m.missions[2]->valueTarget, 5);
  EXPECT_EQ(m.timeReset, DateTime::FromCivil(2026, 3, 15)) << "stands until the next local midnight";
  for (const auto& mission : m.missions) {
    EXPECT_EQ(mission->currentValue, 0);
    EXPECT_FALSE(mission->isReceived);
    EXPECT_EQ(mission->myInfo(ctx)->type, mission->type);
  }

  // A shared pointer, so the old mission stays alive after the list is replaced. A new mission
  // can't land at its address, and unequal pointers do prove a new object.
  auto before = m.missions[0];
  clock.Set(DateTime::FromCivil(2026, 3, 14, 23, 59, 59));
  m.CheckAndGenerateMissions(ctx);
  EXPECT_EQ(m.missions[0], before) << "today's missions stand";
  clock.Set(DateTime::FromCivil(2026, 3, 15, 0, 0, 1));
  m.CheckAndGenerateMissions(ctx);
  EXPECT_NE(m.missions[0], before) << "after midnight a new list replaces it";
}

TEST_F(RecordsTest, EachTemplateOfATierAndEachRewardIsDrawnFairly) {
  std::map<MissionType, int> tier20;
  std::map<ItemType, int> coinReward;
  MissionData m;
  for (int day = 0; day < 400; ++day) {
    // A whole day each time, so every round passes a midnight and draws a new list.
    clock.Advance(86400);
    m.CheckAndGenerateMissions(ctx);
    tier20[m.missions[1]->type]++;
    coinReward[m.missions[0]->reward->type]++;
  }
  // Two equal choices over 400 days give about 200 each, with a standard deviation of 10. The
  // bound of 150 lies five deviations below, so only a lopsided draw fails.
  EXPECT_GT(tier20[MissionType::Battle], 150);
  EXPECT_GT(tier20[MissionType::EvolveFuzzlet], 150);
  EXPECT_GT(coinReward[ItemType::Gold], 150) << "the reward can be another kind than the tier's gold";
  EXPECT_GT(coinReward[ItemType::Diamond], 150);
}

TEST_F(RecordsTest, ProgressIsCappedCompletesOnceAndCountsTowardsTheFinalMission) {
  MissionData m;
  m.CheckAndGenerateMissions(ctx);
  int completed = 0;
  // The event is static and outlives this test, while the handler refers to the local counter. It
  // must be removed at the end, or a later completion would write to a dead variable.
  int id = MissionData::onMissionCompleted().Add([&] { ++completed; });
  MissionDetail& coin = *m.missions[0];  // target 10
  MissionDetail& last = *m.missions[3];
  struct Step {
    MissionType type;
    int value;
    int coins;
    int completions;
    int final;
  };
  // Columns after the value are the expected coin progress, completion events and final mission
  // count. 4 + 9 would be 13 but stops at the target of 10 and completes; one more coin changes
  // nothing. UseSpeed has no mission in this list. Five eggs reach their target at once, the
  // second completion.
  const Step steps[] = {
      {MissionType::CollectCoin, 0, 0, 0, 0},  {MissionType::CollectCoin, 4, 4, 0, 0},
      {MissionType::CollectCoin, 9, 10, 1, 1}, {MissionType::CollectCoin, 1, 10, 1, 1},
      {MissionType::UseSpeed, 1, 10, 1, 1},    {MissionType::CollectEgg, 5, 10, 2, 2},
  };
  for (const Step& s : steps) {
    m.AddValueToMission(s.type, s.value);
    EXPECT_EQ(coin.currentValue, s.coins);
    EXPECT_EQ(completed, s.completions);
    EXPECT_EQ(last.currentValue, s.final);
  }
  MissionData::onMissionCompleted().Remove(id);
}

TEST_F(RecordsTest, ProgressGoesToTheNextUnclaimedMissionOfItsKind) {
  MissionData m;
  // Builds the list by hand so that two missions share a kind, and returns the shared pointer so
  // the test can watch each one.
  auto add = [&](MissionType t, int target) {
    auto d = std::make_shared<MissionDetail>();
    d->type = t;
    d->valueTarget = target;
    m.missions.push_back(d);
    return d;
  };
  auto first = add(MissionType::CollectEgg, 1);
  auto second = add(MissionType::CollectEgg, 1);
  auto third = add(MissionType::Battle, 1);
  auto fourth = add(MissionType::Battle, 1);
  auto final = add(MissionType::FinishAllMission, 3);
  m.AddValueToMission(MissionType::CollectEgg, 1);
  m.AddValueToMission(MissionType::CollectEgg, 1);
  EXPECT_EQ(second->currentValue, 0) << "progress stays with the first until it is claimed";
  // Claiming is what lets progress pass to the next mission of the kind; being full is not enough.
  first->isReceived = true;
  m.AddValueToMission(MissionType::CollectEgg, 1);
  EXPECT_EQ(second->currentValue, 1);
  m.AddValueToMission(MissionType::Battle, 1);
  third->isReceived = true;
  m.AddValueToMission(MissionType::Battle, 1);
  EXPECT_EQ(fourth->currentValue, 1);
  // Two egg and two battle missions were completed, against a target of 3.
  EXPECT_EQ(final->currentValue, 4) << "more completions than the target: the count goes past it";
  final->isReceived = true;
  // Reopens the first egg mission at 0, so the next egg completes it again and would raise the
  // final count to 5 if that mission were not claimed.
  first->isReceived = second->isReceived = false;
  first->currentValue = 0;
  m.AddValueToMission(MissionType::CollectEgg, 1);
  EXPECT_EQ(final->currentValue, 4) << "a claimed final mission counts nothing more";

  MissionData empty;
  empty.AddValueToMission(MissionType::CollectEgg, 1);
  EXPECT_TRUE(empty.missions.empty()) << "progress before the first list is lost";
}

TEST_F(RecordsTest, TheStoneShopDrawsDifferentElementsOncePerPeriod) {
  BagShopStoneData shop;
  EXPECT_TRUE(shop.packageDatas.isNone());
  // Set beforehand so that the draw can be seen to clear it.
  shop.isCheckedNewPackages = true;
  shop.CheckAndResetData(ctx);
  ASSERT_EQ(shop.packageDatas.size(), 4u) << "the first opening draws at once";
  EXPECT_FALSE(shop.isCheckedNewPackages);
  EXPECT_EQ(shop.lastResetTime, clock.Now());
  std::set<StoneType> kinds;
  for (const auto& p : shop.packageDatas) {
    kinds.insert(p->stoneType);
    EXPECT_GE(p->quantity, 1);
    EXPECT_LE(p->quantity, 10);
    // Five per stone: a package of 7 costs 35.
    EXPECT_EQ(p->price, p->quantity * 5);
    EXPECT_FALSE(p->isSoldOut);
  }
  EXPECT_EQ(kinds.size(), 4u);

  auto first = shop.packageDatas[0];
  first->isSoldOut = true;
  // Exactly one hour is still inside the period; the extra second below ends it, as with the
  // spinner.
  clock.Advance(3600);
  shop.CheckAndResetData(ctx);
  EXPECT_EQ(shop.packageDatas[0], first) << "an offer lasts its full hour";
  clock.Advance(1);
  shop.CheckAndResetData(ctx);
  EXPECT_NE(shop.packageDatas[0], first);

  // A video refresh sets the time back to the minimum and draws again at once.
  first = shop.packageDatas[0];
  // The clock does not move here. Against the minimum date any present time lies far beyond the
  // hour, so the next check draws.
  shop.lastResetTime = DateTime();
  shop.CheckAndResetData(ctx);
  EXPECT_NE(shop.packageDatas[0], first);
  EXPECT_EQ(shop.lastResetTime, clock.Now());
}

TEST_F(RecordsTest, QuantitiesCoverTheWholeInclusiveRange) {
  // Both ends count. 200 draws of four offers give 800 quantities, enough to show 2, 3 and 4, and
  // a value outside the range would break the equality.
  catalog.bagShopStoneInfo.numberOfStoneRange = {2, 4};
  BagShopStoneData shop;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    clock.Advance(3601);
    shop.CheckAndResetData(ctx);
    for (const auto& p : shop.packageDatas) seen.insert(p->quantity);
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(RecordsTest, ABoostRunsUntilItsEndTime) {
  struct Case {
    DateTime at;
    bool running;
  };
  // Ends at 10:02:00. It still runs at 10:01:59 and no longer at 10:02:00, so the end itself is
  // excluded.
  BoostUsedData boost(BoostType::Speed, DateTime::FromCivil(2026, 3, 14, 10, 0, 0).AddSeconds(120));
  const Case cases[] = {{DateTime::FromCivil(2026, 3, 14, 10, 0, 0), true},
                        {DateTime::FromCivil(2026, 3, 14, 10, 1, 59), true},
                        {DateTime::FromCivil(2026, 3, 14, 10, 2, 0), false}};
  for (const Case& c : cases) {
    clock.Set(c.at);
    EXPECT_EQ(boost.IsAvailable(ctx), c.running) << c.at.ToString();
  }
  BattleData b;
  b.InitIfNeeded(ctx);
  b.InitIfNeeded(ctx);
  ASSERT_EQ(b.boostDatas.size(), 3u) << "running it again adds nothing";
  // A new boost ends at the present moment, which by the rule above means it is not running.
  EXPECT_EQ(b.FindBoostUsedData(BoostType::Strength)->timeEnd, clock.Now());
  EXPECT_EQ(b.FindBoostData(BoostType::Speed)->info(ctx)->price, 10);
}

TEST_F(RecordsTest, TheFirstCharacterIsOwnedSeenAndEquipped) {
  CharacterData c;
  EXPECT_TRUE(c.unlockedCharacter.isNone());
  // The argument is a position in the catalog, while the record stores the id found there:
  // position 2 holds character 37.
  c.InitCharacterAtIndex(2, ctx);
  EXPECT_EQ(c.equipedCharacter, 37);
  EXPECT_EQ(c.unlockedCharacter.vector(), std::vector<int>{37});
  EXPECT_EQ(c.viewedCharacter.vector(), std::vector<int>{37});
  LogRecorder log;
  c.InitCharacterAtIndex(6, ctx);
  EXPECT_EQ(c.equipedCharacter, 37) << "a position outside the catalog changes nothing";
  EXPECT_EQ(log.Count("there is no character at position 6", LogLevel::Warning), 1);
}

TEST_F(RecordsTest, LookupsFindTheCatalogEntryOrNone) {
  StoneData fire(StoneType::Fire, 1);
  EXPECT_EQ(fire.info(ctx)->stoneName(), "Fire");
  StoneData none(StoneType::None, 1);
  EXPECT_EQ(none.info(ctx), nullptr);
  MissionDetail m;
  m.type = MissionType::LevelUpFuzzlet;
  EXPECT_EQ(m.myInfo(ctx), nullptr);
  BoostData b(BoostType::Strength, 1);
  // ctx points at this catalog and the lookup searches it on each call, so emptying the list is
  // enough to make the boost unknown.
  catalog.battleInfo.boostInfos.clear();
  EXPECT_EQ(b.info(ctx), nullptr);
}

// None and an empty list both have size 0 and loop zero times; only isNone() tells them apart.
// Reading keeps None, while push_back and clear turn it into a real list.
TEST(DataList, ANoneListReadsAsEmptyAndBecomesAListWhenAddedTo) {
  List<int> l = List<int>::None();
  EXPECT_TRUE(l.isNone());
  EXPECT_EQ(l.size(), 0u);
  int seen = 0;
  for (int v : l) seen += v;
  EXPECT_EQ(seen, 0);
  EXPECT_THROW(l.at(0), std::out_of_range);
  l.push_back(3);
  EXPECT_FALSE(l.isNone());
  EXPECT_EQ(l[0], 3);
  // The list still holds 3 here, so SetNone has to drop its elements as well as set the mark.
  l.SetNone();
  EXPECT_TRUE(l.empty());
  l.clear();
  EXPECT_FALSE(l.isNone());
}

}  // namespace
}  // namespace fz::datatest
