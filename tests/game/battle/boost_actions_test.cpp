// Starting, buying and the free video boost, on the tamper-resistant clock.
#include <gtest/gtest.h>

#include "game/battle/BoostActions.h"
#include "game/data/BattleData.h"
#include "support/TestCatalog.h"
#include "support/TestPlayer.h"

namespace fz {
namespace {

class BoostActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the player is connected. With 120 seconds, a boost started at 10:00:00 ends at
    // 10:02:00, and the times in the tests are worked out from that.
    catalog.battleInfo.boostDuration = 120;
    player.SetUp(&random, &catalog);
    // stock() dereferences what the lookup returns, so the boost entries have to exist before a
    // test touches them.
    data().battleData->InitIfNeeded(DataManager::Context());
  }
  DataManager& data() { return DataManager::Instance(); }
  BoostData& stock(BoostType t) { return *data().battleData->FindBoostData(t); }
  int price(BoostType t) { return catalog.battleInfo.FindBoost(t)->price; }

  // The catalog and the random source are declared before the player, which is given pointers to
  // them, so they are destroyed after it.
  GameCatalog catalog = test::RealCatalog();
  Random random{4};
  test::TestPlayer player{DateTime::FromCivil(2026, 5, 2, 10, 0, 0)};
};

TEST_F(BoostActionsTest, ABoostStartedAtTenRunsAtOneFiftyNineAndIsIdleAtTwo) {
  stock(BoostType::Speed).quantity = 1;
  ASSERT_EQ(BoostActions::Use(BoostType::Speed), BoostActions::Result::Started);
  player.Advance(119);  // 10:01:59
  EXPECT_TRUE(BoostActions::IsRunning(BoostType::Speed));
  player.Advance(1);    // 10:02:00
  // The end is exclusive: at exactly 120 seconds the boost is already idle.
  EXPECT_FALSE(BoostActions::IsRunning(BoostType::Speed));
}

TEST_F(BoostActionsTest, UsingNeedsStockAndAnIdleBoostAndNeverGoesNegative) {
  EXPECT_EQ(BoostActions::Use(BoostType::Strength), BoostActions::Result::NoStock);
  EXPECT_EQ(stock(BoostType::Strength).quantity, 0);
  stock(BoostType::Strength).quantity = 2;
  EXPECT_EQ(BoostActions::Use(BoostType::Strength), BoostActions::Result::Started);
  // One boost is still in stock here, so the refusal comes from the running boost and not from an
  // empty stock. The stock goes from 2 to 1 and stays there.
  EXPECT_EQ(BoostActions::Use(BoostType::Strength), BoostActions::Result::Running);
  EXPECT_EQ(stock(BoostType::Strength).quantity, 1);
}

TEST_F(BoostActionsTest, BuyingStartsAtOnceLeavesTheStockAndIsRefusedWhileRunning) {
  data().SetDiamond(100);
  const int p = price(BoostType::DoubleDamage);
  EXPECT_EQ(BoostActions::Buy(BoostType::DoubleDamage), BoostActions::Result::Started);
  EXPECT_TRUE(BoostActions::IsRunning(BoostType::DoubleDamage));
  EXPECT_EQ(stock(BoostType::DoubleDamage).quantity, 0);
  EXPECT_EQ(data().Diamond(), 100 - p);
  EXPECT_EQ(BoostActions::Buy(BoostType::DoubleDamage), BoostActions::Result::Running);
  EXPECT_EQ(data().Diamond(), 100 - p);
  // One diamond short of the price is the closest balance that must be refused, and the refusal
  // must take nothing.
  data().SetDiamond(price(BoostType::Speed) - 1);
  EXPECT_EQ(BoostActions::Buy(BoostType::Speed), BoostActions::Result::NotEnoughDiamonds);
  EXPECT_EQ(data().Diamond(), price(BoostType::Speed) - 1);
  EXPECT_FALSE(BoostActions::IsRunning(BoostType::Speed));
}

TEST_F(BoostActionsTest, TheFreeVideoBoostPicksOnlyIdleBoostsAndWaitsItsDelay) {
  data().SetDiamond(1000);
  EXPECT_TRUE(BoostActions::VideoOfferDue());
  BoostActions::Buy(BoostType::DoubleDamage);
  BoostActions::Buy(BoostType::Strength);
  // Two of the three boosts run, so Speed is the one choice left and the seed does not matter.
  Random r(8);
  EXPECT_EQ(BoostActions::GrantVideoBoost(r), BoostType::Speed);
  EXPECT_EQ(stock(BoostType::Speed).quantity, 0);
  // Everything runs: no offer and no grant.
  EXPECT_FALSE(BoostActions::VideoOfferDue());
  EXPECT_EQ(BoostActions::GrantVideoBoost(r), std::nullopt);
  // Idle again, but the last free boost was only just taken.
  player.Advance(121);
  // Stamped by hand after all boosts have run out, so the delay alone can hold the offer back.
  data().battleData->lastTimeShowWatchVideoForBoost = DataManager::Context().Now();
  EXPECT_FALSE(BoostActions::VideoOfferDue());
  // One second beyond the delay; the exact boundary is left untested.
  player.Advance(catalog.battleInfo.delayWatchVideoForBoost + 1);
  EXPECT_TRUE(BoostActions::VideoOfferDue());
}

TEST_F(BoostActionsTest, ATimerFromTheFileNeverEndsFarInTheFuture) {
  // A reference to the stored timer, so both later calls are seen to correct it, or leave it, in
  // place.
  BoostUsedData& timer = *data().battleData->FindBoostUsedData(BoostType::Speed);
  const DateTime now = DataManager::Context().Now();
  // A year ahead, far beyond the limit. The timer is cut to the limit counted from now, not
  // dropped.
  timer.timeEnd = now.AddSeconds(86400 * 365);
  data().battleData->InitIfNeeded(DataManager::Context());
  EXPECT_EQ(timer.timeEnd, now.AddSeconds(BattleData::kMaxBoostAheadSeconds));
  // A timer within its duration stays as it was.
  timer.timeEnd = now.AddSeconds(90);
  data().battleData->InitIfNeeded(DataManager::Context());
  EXPECT_EQ(timer.timeEnd, now.AddSeconds(90));
}

}  // namespace
}  // namespace fz
