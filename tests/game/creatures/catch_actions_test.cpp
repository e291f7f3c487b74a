// The player's choices for a hatched creature and the slot purchase, on plain player data.
#include <gtest/gtest.h>

#include "game/creatures/CatchActions.h"
#include "game/creatures/SlotPurchase.h"
#include "game/data/DataTestSupport.h"

namespace fz {
namespace {

// Checks where a caught creature goes, what giving one up pays and what opening another slot
// costs, all without a screen. The fixture sets known prices in a small catalog and gives the bag
// three cells. Slots and FillBag bring the records into a wanted state. Then a test calls
// CatchActions or SlotPurchase and reads the return value together with the gold, diamonds and
// records left behind. The placing calls reach the clock, random source and catalog through ctx,
// which points at the fixture's own members.
class CatchActionsTest : public ::testing::Test {
 protected:
  CatchActionsTest() {
    // The two prices differ, so a payment shows whose price was used.
    catalog.fuzzletInfos.Find(1)->sellPrice = 15;
    catalog.fuzzletInfos.Find(9)->sellPrice = 40;
    for (int i = 0; i < 3; ++i) {
      auto cell = std::make_shared<FuzzletBagSlotData>();
      cell->fuzzletData->isUnlocked = true;
      data.fuzzletBagData->slotDatas.push_back(cell);
    }
  }

  // Slot states as a string of three: '-' locked, 'o' open and empty, a digit: that id.
  void Slots(const std::string& s) {
    // The same three records serve case after case, so each is reset before its new state is
    // written.
    for (size_t i = 0; i < 3; ++i) {
      FuzzletData& f = *data.fuzzletDatas[i];
      f.Reset();
      f.isUnlocked = s[i] != '-';
      if (s[i] >= '1' && s[i] <= '9') CatchActions::PlaceInSlot(f, s[i] - '0', ctx);
    }
  }
  void FillBag(int leaveEmpty) {
    // With leaveEmpty at -1 no index matches and all three cells are filled.
    for (int i = 0; i < 3; ++i)
      if (i != leaveEmpty) CatchActions::PlaceFresh(*data.fuzzletBagData->slotDatas[i]->fuzzletData, 9, ctx);
  }

  ManualClock now{DateTime::FromCivil(2026, 3, 14, 10, 0, 0)};
  Random random{5};
  GameCatalog catalog = datatest::SmallCatalog();
  // ctx holds pointers, so a price changed in catalog during a test is what later calls see.
  DataContext ctx{&now, &now, &random, &catalog};
  DataManager data;
};

TEST_F(CatchActionsTest, CatchGoesToTheFirstFreeSlotThenTheBagThenTheReplaceStep) {
  struct Case {
    const char* slots;
    int emptyBagCell;  // -1: the bag is full
    CatchPlace place;
    int index;
  };
  // An open empty slot wins, lowest index first: "o1o" gives 0 and "11o" gives 2. The bag is
  // chosen only when all three slots are open and full. Replace has no target yet, so its index is
  // -1.
  for (Case c : {Case{"-o-", -1, CatchPlace::Slot, 1},
                 {"o1o", -1, CatchPlace::Slot, 0},
                 {"11o", -1, CatchPlace::Slot, 2},
                 {"-1-", 0, CatchPlace::Replace, -1},  // a locked slot remains: bag or not
                 {"-11", 2, CatchPlace::Replace, -1},
                 {"111", 1, CatchPlace::Bag, 1},
                 {"111", -1, CatchPlace::Replace, -1}}) {
    SCOPED_TRACE(std::string(c.slots) + " bag " + std::to_string(c.emptyBagCell));
    Slots(c.slots);
    // The cells are emptied first because FillBag only fills and would leave the previous case's
    // creature in the cell meant to be empty.
    for (auto& cell : data.fuzzletBagData->slotDatas) cell->fuzzletData->Reset();
    FillBag(c.emptyBagCell);
    CatchDecision d = CatchActions::Decide(data);
    EXPECT_EQ(d.place, c.place);
    EXPECT_EQ(d.index, c.index);
  }
}

TEST_F(CatchActionsTest, AfterTheTutorialOnlyUnlockedSpeciesCanBeCaught) {
  data.unlockedFuzzlets = List<int>{1, 2};
  // Species 9 is not in the list, yet passes while the tutorial stage is not Done.
  data.tutorialStage = TutorialStage::GrabStoneAndCoin;
  EXPECT_TRUE(CatchActions::CanCatch(data, 9));
  data.tutorialStage = TutorialStage::Done;
  EXPECT_TRUE(CatchActions::CanCatch(data, 2));
  EXPECT_FALSE(CatchActions::CanCatch(data, 9));
}

TEST_F(CatchActionsTest, AFreeSlotKeepsItsLevelWhileAReplacedPlaceStartsAfresh) {
  FuzzletData slot(true);
  // The level is written before a creature is placed; PlaceInSlot keeps it and builds a history of
  // one entry per level, here 3.
  slot.level = 3;
  CatchActions::PlaceInSlot(slot, 9, ctx);
  EXPECT_EQ(slot.fuzzletId, 9);
  EXPECT_EQ(slot.Level(), 3);
  EXPECT_EQ(slot.oldHps.size(), 3u);

  FuzzletData old(true);
  CatchActions::PlaceInSlot(old, 1, ctx);
  // Level 7 and both flags are state of the old creature that must not carry over to the new one.
  old.SetLevel(7, random);
  old.isDefeated = true;
  old.didOpenEvolveDialog = true;
  CatchActions::PlaceFresh(old, 9, ctx);
  EXPECT_EQ(old.fuzzletId, 9);
  EXPECT_EQ(old.Level(), 1);
  EXPECT_FALSE(old.isDefeated);
  EXPECT_FALSE(old.didOpenEvolveDialog);
  EXPECT_EQ(old.oldAttacks.size(), 1u);
  EXPECT_GE(old.attack, 6.0f);
  EXPECT_TRUE(old.isUnlocked);
}

TEST_F(CatchActionsTest, ReplacingPaysTheReleasedCreaturesPriceUnlessTheSlotWasBought) {
  Slots("-9-");
  data.SetGold(100);
  // Creature 9 leaves and 1 arrives: 100 + 40 = 140.
  EXPECT_EQ(CatchActions::ReplaceSlot(data, 1, 1, false, ctx), 40);  // the old one's price, not 15
  EXPECT_EQ(data.Gold(), 140);
  EXPECT_EQ(data.fuzzletDatas[1]->fuzzletId, 1);

  // Stands for a slot that was just bought and is empty: nobody is released, so nothing is paid.
  data.fuzzletDatas[0]->isUnlocked = true;
  EXPECT_EQ(CatchActions::ReplaceSlot(data, 0, 9, true, ctx), 0);
  EXPECT_EQ(data.Gold(), 140);
  EXPECT_EQ(data.fuzzletDatas[0]->fuzzletId, 9);

  // Indexes outside 0 to 2 pay nothing and leave the gold alone.
  EXPECT_EQ(CatchActions::ReplaceSlot(data, 3, 9, false, ctx), 0);
  EXPECT_EQ(CatchActions::ReplaceSlot(data, -1, 9, false, ctx), 0);
  EXPECT_EQ(data.Gold(), 140);
}

TEST_F(CatchActionsTest, ReleasingPaysTheShownCreaturesPrice) {
  data.SetGold(5);
  EXPECT_EQ(CatchActions::Release(data, *catalog.fuzzletInfos.Find(9)), 40);
  EXPECT_EQ(data.Gold(), 45);
}

TEST_F(CatchActionsTest, TheSecondOpenSlotCostsTheSecondPriceWhicheverIsBought) {
  catalog.fuzzletInfos.slot2UnlockPrice = 20;
  catalog.fuzzletInfos.slot3UnlockPrice = 50;
  // The price follows how many slots are open, not which one is chosen: 20 with one open, 50 with
  // two. Slots closes the outer ones again for the second round.
  for (int first : {0, 2}) {
    SCOPED_TRACE(first);
    Slots("-o-");
    data.SetDiamond(100);
    int price = SlotPurchase::Price(data, catalog.fuzzletInfos);
    EXPECT_EQ(price, 20);
    EXPECT_EQ(SlotPurchase::Buy(data, first, price), SlotPurchaseResult::Bought);
    EXPECT_EQ(data.Diamond(), 80);
    EXPECT_TRUE(data.fuzzletDatas[first]->isUnlocked);
    EXPECT_EQ(SlotPurchase::Price(data, catalog.fuzzletInfos), 50);
  }
}

TEST_F(CatchActionsTest, ASlotPurchaseWithoutEnoughDiamondsSpendsNothing) {
  Slots("-o-");
  // One diamond short of the price of 20.
  data.SetDiamond(19);
  EXPECT_FALSE(SlotPurchase::CanAfford(data, 20));
  EXPECT_EQ(SlotPurchase::Buy(data, 0, 20), SlotPurchaseResult::NotEnoughDiamonds);
  EXPECT_EQ(data.Diamond(), 19);
  EXPECT_FALSE(data.fuzzletDatas[0]->isUnlocked);

  // A price of 0 rules out a lack of diamonds as the reason for the refusal.
  EXPECT_EQ(SlotPurchase::Buy(data, 1, 0), SlotPurchaseResult::NotForSale);  // open already
  EXPECT_EQ(SlotPurchase::Buy(data, 5, 0), SlotPurchaseResult::NotForSale);
  EXPECT_EQ(data.Diamond(), 19);
}

TEST_F(CatchActionsTest, APriceOfNothingReadsFree) {
  EXPECT_EQ(SlotPurchase::PriceText(0), "Free");
  EXPECT_EQ(SlotPurchase::PriceText(50), "50");
}

}  // namespace
}  // namespace fz
