// The player-data store: a new player, currencies, stones, start-up rules and levels.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <stdlib.h>

#include "DataTestSupport.h"
#include "game/data/GameInformation.h"

namespace fz::datatest {
namespace {

// Gives these tests a suite name of their own. The clocks, the temporary directory, the small
// catalog and the set-up come from DataFixture.
class DataManagerTest : public DataFixture {};

// Without a set-up there is no known save directory: the store refuses with a clear error
// and leaves the user's own data directory alone (it once fell back to it).
TEST(DataManagerWithoutSetUp, EveryUseThrowsAndNothingIsWrittenInTheUsersDataDirectory) {
  test::TempDir home;
  const char* oldXdg = getenv("XDG_DATA_HOME");
  // The text is copied before setenv runs, because changing the variable may invalidate the
  // pointer from getenv. After that the pointer serves only to tell whether the variable was set.
  std::string saved = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  // Drops whatever set-up an earlier test in the same process left behind, otherwise the uses
  // below could succeed.
  GameStatics::ResetForTest();
  // Each entry point is tried on its own, because each has to refuse by itself and not rely on
  // another having been called first.
  const std::function<void()> uses[] = {
      [] { DataManager::Instance(); },
      [] { DataManager::Save(); },
      [] { DataManager::Context(); },
      [] { DataManager::GetApplicationPersistentPath(); },
  };
  for (const auto& use : uses) {
    try {
      use();
      // Reached only when the call returned normally. A different type of exception is not caught
      // here and fails the test as well.
      ADD_FAILURE() << "used without a set-up";
    } catch (const std::logic_error& e) {
      // The message has to name the call that is missing, so that whoever sees the error knows
      // what to do.
      EXPECT_NE(std::string(e.what()).find("DataManager::SetUp"), std::string::npos) << e.what();
    }
  }
  // A refused use must not leave an instance behind, since later calls would then take it for a
  // valid one.
  EXPECT_FALSE(DataManager::HasInstance());
  EXPECT_TRUE(home.Names().empty());
  // An unset variable and an empty one are different states, so the old state is restored exactly.
  if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

TEST_F(DataManagerTest, ANewPlayerStartsWithNothingButTheMiddleSlotAndAFullEmptyBag) {
  DataManager& d = DataManager::Instance();
  EXPECT_EQ(d.Gold(), 0);
  EXPECT_EQ(d.Diamond(), 0);
  EXPECT_EQ(d.tutorialStage, TutorialStage::SelectCharacterAndShowStory);
  // ASSERT stops the test here if the size is wrong, because the next lines index into the list.
  ASSERT_EQ(d.fuzzletDatas.size(), 3u);
  EXPECT_FALSE(d.fuzzletDatas[0]->isUnlocked);
  EXPECT_TRUE(d.fuzzletDatas[1]->isUnlocked);
  EXPECT_FALSE(d.fuzzletDatas[2]->isUnlocked);
  for (const auto& f : d.fuzzletDatas) EXPECT_FALSE(f->hasFuzzlet());
  EXPECT_EQ(d.unlockedFuzzlets.vector(), std::vector<int>{1}) << "the first catalog creature";
  ASSERT_EQ(d.fuzzletBagData->slotDatas.size(), 45u);
  for (const auto& s : d.fuzzletBagData->slotDatas) {
    EXPECT_TRUE(s->fuzzletData->isUnlocked);
    EXPECT_FALSE(s->fuzzletData->hasFuzzlet());
  }
  EXPECT_EQ(d.battleData->boostDatas.size(), 3u);
  ASSERT_EQ(d.battleData->boostUsedDatas.size(), 3u);
  EXPECT_FALSE(d.battleData->boostUsedDatas[0]->IsAvailable(Ctx())) << "a new timer ends now";
  // The fixture has a device clock and a second clock. This field has to follow the device clock.
  EXPECT_EQ(d.initTime, device.Now()) << "created on the device clock";
  EXPECT_TRUE(d.receivedDiamondFuzzlets.empty());
  // An empty list and a list that is none are two states. A new player has the empty one, ready to
  // take entries.
  EXPECT_FALSE(d.receivedDiamondFuzzlets.isNone());
  // The save file already exists after the first Instance() call, with no explicit Save().
  EXPECT_TRUE(dir.Has("PlayerInfo.dat"));
}

TEST_F(DataManagerTest, CurrenciesClampAtTheirCapsAndOnlyGoldAndDiamondsCount) {
  struct Case {
    const char* name;
    int gold, diamond;
    std::function<void(DataManager&)> op;
    int wantGold, wantDiamond;
  };
  // The limit applies to the sum: 9995 + 20 = 10015 becomes 9999. In the huge reward case 10 +
  // INT_MAX does not fit in an int, so the sum has to be limited without overflowing first.
  // Nothing limits the lower side, and 10 - 30 stays at -20, so a caller that spends currency has
  // to check the balance itself.
  const Case cases[] = {
      {"gold above the cap", 0, 0, [](DataManager& d) { d.SetGold(1000000); }, 999999, 0},
      {"diamonds above the cap", 0, 0, [](DataManager& d) { d.SetDiamond(10000); }, 0, 9999},
      {"20 diamonds at 9995", 0, 9995, [](DataManager& d) { d.AddItem(ItemType::Diamond, 20); }, 0, 9999},
      {"gold added", 100, 0, [](DataManager& d) { d.AddItem(ItemData(ItemType::Gold, 50)); }, 150, 0},
      {"stars change nothing", 7, 8, [](DataManager& d) { d.AddItem(ItemType::Star, 5); }, 7, 8},
      {"no item changes nothing", 7, 8, [](DataManager& d) { d.AddItem(ItemType::None, 5); }, 7, 8},
      {"a huge reward does not wrap", 10, 10, [](DataManager& d) { d.AddItem(ItemType::Gold, INT_MAX); }, 999999, 10},
      {"no lower bound", 10, 0, [](DataManager& d) { d.AddItem(ItemType::Gold, -30); }, -20, 0},
  };
  for (const Case& c : cases) {
    // A new object for each case, made directly and not through Instance(), so amounts do not
    // carry over.
    DataManager d;
    d.SetGold(c.gold);
    d.SetDiamond(c.diamond);
    c.op(d);
    EXPECT_EQ(d.Gold(), c.wantGold) << c.name;
    EXPECT_EQ(d.Diamond(), c.wantDiamond) << c.name;
  }
}

TEST_F(DataManagerTest, StonesGoToTheFirstRecordOfTheirTypeAndStopAt999) {
  DataManager d;
  // Without a quantity one stone is added.
  d.AddStone(StoneType::Fire);
  ASSERT_EQ(d.stoneDatas.size(), 1u);
  EXPECT_EQ(d.stoneDatas[0]->stoneType, StoneType::Fire);
  EXPECT_EQ(d.stoneDatas[0]->quantity, 1);
  // 1 + 1000 = 1001 is cut to 999, and the stones go into the existing record instead of a second
  // one.
  d.AddStone(StoneType::Fire, 1000);
  EXPECT_EQ(d.stoneDatas[0]->quantity, 999);
  d.AddStone(StoneType::Water, 0);
  ASSERT_EQ(d.stoneDatas.size(), 2u) << "a record exists once the type was received, even with 0";
  EXPECT_EQ(d.FindStone(StoneType::Water)->quantity, 0);
  // SetNone gives the list the state it has after a file held null for it. AddStone must bring it
  // back to a usable list before it adds the record.
  d.stoneDatas.SetNone();
  d.AddStone(StoneType::Ice, 2);
  EXPECT_EQ(d.FindStone(StoneType::Ice)->quantity, 2) << "a bag that came as null from a file still takes stones";
}

// Start-up rules, each shown by a hand-made save.
TEST_F(DataManagerTest, StartUpMendsTheClockCreaturesAndTheBag) {
  // prepare shapes the data before it is written, and check sees what start-up made of it after
  // loading. Both work on different objects, so whatever check sees has been through the file.
  struct Case {
    const char* name;
    std::function<void(DataManager&)> prepare;
    std::function<void(DataManager&)> check;
  };
  // Read once and captured by value, so the prepared time and the expected time rest on the same
  // moment.
  const DateTime t = now.Now();
  const Case cases[] = {
      {"a refill three days ahead is pulled back to a day",
       [t](DataManager& d) { d.resetTime = t.AddDays(3); },
       [t](DataManager& d) { EXPECT_EQ(d.resetTime, t.AddDays(1)); }},
      {"a refill within the day stays", [t](DataManager& d) { d.resetTime = t.AddSeconds(3600); },
       [t](DataManager& d) { EXPECT_EQ(d.resetTime, t.AddSeconds(3600)); }},
      {"a creature with attack 0.05 gets stats",
       [](DataManager& d) {
         // The id makes the slot count as occupied, and 0.05 is too low to count as drawn stats.
         // The new attack lies between 6 and 8, the range of level 1, and the history gets one
         // entry. The same 0.05 in an empty slot is left alone.
         d.fuzzletDatas[1]->fuzzletId = 2;
         d.fuzzletDatas[1]->attack = 0.05f;
       },
       [](DataManager& d) {
         const FuzzletData& f = *d.fuzzletDatas[1];
         EXPECT_GE(f.attack, 6.0f);
         EXPECT_LE(f.attack, 8.0f);
         EXPECT_EQ(f.oldAttacks.size(), 1u);
       }},
      {"an empty slot keeps attack 0.05",
       [](DataManager& d) { d.fuzzletDatas[0]->attack = 0.05f; },
       [](DataManager& d) { EXPECT_EQ(d.fuzzletDatas[0]->attack, 0.05f); }},
      {"drawn stats stay",
       [](DataManager& d) {
         // Together with the 0.05 above, this puts the border between the two values: 0.1 already
         // counts as drawn and must come through saving and loading unchanged.
         d.fuzzletDatas[2]->fuzzletId = 3;
         d.fuzzletDatas[2]->attack = 0.1f;
       },
       [](DataManager& d) { EXPECT_EQ(d.fuzzletDatas[2]->attack, 0.1f); }},
      {"a bag of 40 cells grows to 45 and keeps its creatures",
       [](DataManager& d) {
         // The creature sits in the last of the 40 cells, at index 39. Growing the bag must append
         // cells 40 to 44 and not rebuild the list. The old cells are locked and the added ones
         // unlocked, which shows which is which.
         d.fuzzletBagData->slotDatas.clear();
         for (int i = 0; i < 40; ++i) d.fuzzletBagData->slotDatas.push_back(std::make_shared<FuzzletBagSlotData>());
         d.fuzzletBagData->slotDatas[39]->fuzzletData->fuzzletId = 9;
       },
       [](DataManager& d) {
         auto& slots = d.fuzzletBagData->slotDatas;
         ASSERT_EQ(slots.size(), 45u);
         EXPECT_EQ(slots[39]->fuzzletData->fuzzletId, 9);
         EXPECT_GT(slots[39]->fuzzletData->attack, 5.0f) << "a bag creature without stats gets them too";
         EXPECT_FALSE(slots[39]->fuzzletData->isUnlocked) << "kept as it was";
         EXPECT_TRUE(slots[40]->fuzzletData->isUnlocked);
       }},
      {"a bag of 50 cells stays at 50",
       [](DataManager& d) {
         // 45 is a minimum, not a fixed size. Cutting the bag back could lose creatures.
         d.fuzzletBagData->slotDatas.clear();
         for (int i = 0; i < 50; ++i) d.fuzzletBagData->slotDatas.push_back(std::make_shared<FuzzletBagSlotData>());
       },
       [](DataManager& d) { EXPECT_EQ(d.fuzzletBagData->slotDatas.size(), 50u); }},
      {"records left null are made again",
       [](DataManager& d) {
         // Every record that start-up is able to create is set to null, so the later code can use
         // these pointers without checking them.
         d.battleData = nullptr;
         d.missionData = nullptr;
         d.bagShopStoneData = nullptr;
         d.fuzzletBagData = nullptr;
         d.spinnerData = nullptr;
         d.characterData = nullptr;
         d.receivedDiamondFuzzlets.SetNone();
       },
       [](DataManager& d) {
         EXPECT_EQ(d.battleData->boostDatas.size(), 3u);
         EXPECT_NE(d.missionData, nullptr);
         EXPECT_NE(d.bagShopStoneData, nullptr);
         EXPECT_EQ(d.fuzzletBagData->slotDatas.size(), 45u);
         EXPECT_NE(d.spinnerData, nullptr);
         EXPECT_NE(d.characterData, nullptr);
         EXPECT_FALSE(d.receivedDiamondFuzzlets.isNone());
       }},
      {"missing slots are made up to three, locked",
       [](DataManager& d) { d.fuzzletDatas = List<std::shared_ptr<FuzzletData>>{std::make_shared<FuzzletData>(true)}; },
       [](DataManager& d) {
         // The slot that was in the file stays unlocked and the two added ones are locked. The
         // rule that the middle slot is open belongs to new players and is not applied to an
         // existing save.
         ASSERT_EQ(d.fuzzletDatas.size(), 3u);
         EXPECT_TRUE(d.fuzzletDatas[0]->isUnlocked);
         EXPECT_FALSE(d.fuzzletDatas[2]->isUnlocked);
       }},
      {"owned boosts are kept and missing ones added",
       [](DataManager& d) { d.battleData->boostDatas.push_back(std::make_shared<BoostData>(BoostType::Speed, 4)); },
       [](DataManager& d) {
         // The owned Speed boost keeps its place at the front with its 4 pieces, and the missing
         // types follow behind it. Code must therefore look a boost up by type and not by
         // position.
         ASSERT_EQ(d.battleData->boostDatas.size(), 3u);
         EXPECT_EQ(d.battleData->boostDatas[0]->boostType, BoostType::Speed);
         EXPECT_EQ(d.battleData->boostDatas[0]->quantity, 4);
         EXPECT_EQ(d.battleData->boostDatas[1]->boostType, BoostType::DoubleDamage);
       }},
      {"the gallery keeps what it had",
       [](DataManager& d) { d.unlockedFuzzlets = List<int>{9, 10}; },
       [](DataManager& d) { EXPECT_EQ(d.unlockedFuzzlets.vector(), (std::vector<int>{9, 10})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset Instance() would hand back the object of the previous case and never read
    // the new file. The set-up follows at once, because the reset removes it too.
    GameStatics::ResetForTest();
    DataManager::SetUp(MakeSetup());
    DataManager d;
    c.prepare(d);
    // The file has to be in place before the first Instance() call below, since that call loads it
    // and applies the start-up rules.
    WriteSaveJson(d.ToJson());
    c.check(DataManager::Instance());
  }
}

TEST_F(DataManagerTest, SettingsAreAppliedToTheSoundCategoriesAtStartUp) {
  DataManager d;
  d.soundVolume = 0.25f;
  d.musicVolume = 0.5f;
  WriteSaveJson(d.ToJson());
  // Clears the state so that the Instance() call below is a real start that reads the file just
  // written.
  GameStatics::ResetForTest();
  DataManagerSetup s = MakeSetup();
  // Starting at -1, a value no volume has, shows whether the callback ran at all.
  float sfx = -1, music = -1;
  // The first argument is the sound volume and the second the music volume. The saved values
  // differ, so swapped arguments would be noticed.
  s.applyVolumes = [&](float a, float b) {
    sfx = a;
    music = b;
  };
  DataManager::SetUp(s);
  DataManager::Instance();
  // Exact comparison works because 0.25 and 0.5 have exact binary forms and lose nothing in the
  // file.
  EXPECT_EQ(sfx, 0.25f);
  EXPECT_EQ(music, 0.5f);
}

TEST_F(DataManagerTest, TheResetCountsStartAgainOnANewDayOnly) {
  struct Case {
    const char* name;
    double advanceSeconds;
    bool zeroed;
  };
  // The clock starts at 10:00. After 13 hours and 59 minutes it shows 23:59 on the same day, and
  // after 14 hours it shows 00:00 on the next. What counts is the calendar date, not a span of 24
  // hours.
  const Case cases[] = {{"later the same day", 13 * 3600 + 59 * 60, false}, {"the next day", 14 * 3600, true}};
  for (const Case& c : cases) {
    ManualClock clock(DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
    // One manual clock fills both clock places of the context, so they cannot disagree about the
    // day.
    DataContext ctx{&clock, &clock, &random, &catalog};
    DataManager d;
    // The first call stores today's date. Only then do the counts set below belong to a known day
    // that the second call can compare with.
    d.CheckForNewDayResetMachine(ctx);
    d.countResetMachineByVideo = 3;
    d.countResetMachineByGold = 2;
    clock.Advance(c.advanceSeconds);
    d.CheckForNewDayResetMachine(ctx);
    EXPECT_EQ(d.countResetMachineByVideo, c.zeroed ? 0 : 3) << c.name;
    EXPECT_EQ(d.countResetMachineByGold, c.zeroed ? 0 : 2) << c.name;
    // The stored date matches the clock in both cases, so a further call on the same day would
    // clear nothing.
    EXPECT_EQ(d.lastResetMachineByVideoDate, clock.Now().Date()) << c.name;
  }
}

// The game's own catalog, found through GameInformation as in the game.
TEST_F(DataManagerTest, WithTheGameCatalogANewPlayerIsReadyForEveryScreen) {
  // The fixture's set-up uses the small catalog, so it is dropped before the real one is brought
  // in.
  GameStatics::ResetForTest();
  GameInformation info;
  std::string error;
  ASSERT_TRUE(info.LoadFrom(FUZZLET_ASSET_DIR, &error)) << error;
  DataManagerSetup s = MakeSetup();
  // With no catalog in the set-up the store falls back to GameInformation, which is why info is
  // created and loaded before the first Instance() call.
  s.catalog = nullptr;
  DataManager::SetUp(s);
  DataManager& d = DataManager::Instance();
  EXPECT_EQ(d.unlockedFuzzlets.vector(), std::vector<int>{info.fuzzletInfos.fuzzletInfos.front().id});
  EXPECT_EQ(d.fuzzletBagData->slotDatas.count(), info.fuzzletBagInfo.capacity());
  EXPECT_EQ(d.battleData->boostDatas.size(), info.battleInfo.boostInfos.size());
  d.missionData->CheckAndGenerateMissions();
  // At least three ordinary missions and the one for finishing them, which stands last. ASSERT
  // protects the back() calls that follow. The target of 3 does not grow with the number of
  // missions.
  ASSERT_GE(d.missionData->missions.size(), 4u);
  EXPECT_EQ(d.missionData->missions.back()->type, MissionType::FinishAllMission);
  EXPECT_EQ(d.missionData->missions.back()->valueTarget, 3);
  // The expected sizes are read from the loaded catalog and not written as numbers, so changing
  // the data does not break these checks.
  d.spinnerData->CheckAndResetData();
  EXPECT_EQ(d.spinnerData->slotDatas.size(), info.spinnerInfo.slotInfos.size());
  d.bagShopStoneData->CheckAndResetData();
  EXPECT_EQ(d.bagShopStoneData->packageDatas.count(), info.bagShopStoneInfo.numberOfStonePack);
  d.characterData->InitCharacterAtIndex(0);
  EXPECT_EQ(d.characterData->equipedCharacter, info.characterInfos.characterInfos.front().id);
}

TEST(FuzzletLevels, StatsOfALevelComeBackWhenTheLevelIsLowered) {
  Random random(77);
  FuzzletData f;
  f.fuzzletId = 1;
  f.RandomAttackAndHp(random);
  // The history holds one value per level, with level n at index n - 1. Going from 1 to 5 keeps
  // the first value and draws four more.
  f.SetLevel(5, random);
  ASSERT_EQ(f.oldAttacks.size(), 5u);
  // Copies, because lowering the level cuts the histories inside the record.
  std::vector<float> attacks = f.oldAttacks.vector(), hps = f.oldHps.vector();
  EXPECT_EQ(f.attack, attacks[4]);

  // Lowering draws nothing: the stats of level 3 are taken back from index 2, and the entries for
  // levels 4 and 5 are removed.
  f.SetLevel(3, random);
  EXPECT_EQ(f.level, 3);
  EXPECT_EQ(f.attack, attacks[2]);
  EXPECT_EQ(f.hp, hps[2]);
  EXPECT_EQ(f.oldAttacks.size(), 3u);
  EXPECT_EQ(f.oldHps.size(), 3u);

  // Only the removed levels are drawn again. The random source has moved on since the first time,
  // so the new values differ, and going down and up is not a way back to the old level 5.
  f.SetLevel(5, random);
  ASSERT_EQ(f.oldAttacks.size(), 5u);
  EXPECT_EQ(f.oldAttacks[2], attacks[2]) << "levels 1 to 3 are kept";
  EXPECT_NE(f.oldAttacks[4], attacks[4]) << "levels 4 and 5 are drawn anew";
  // A level's attack builds on the one before it, so the history rises.
  EXPECT_GT(f.oldAttacks[3], f.oldAttacks[2]);
}

TEST(FuzzletLevels, LevelChangesWithoutEnoughHistoryDrawEverythingAgain) {
  struct Case {
    const char* name;
    int level;
    size_t attacks, hps;
    int newLevel;
    int wantLevel;
  };
  // Whatever the start, both histories must end up as long as the final level. In the second case
  // four attacks would be enough for level 2, but one hp value is not, so both are drawn again
  // instead of mixing old and new. A wanted level of 0 is raised to 1, the lowest level there is.
  const Case cases[] = {
      {"no history", 4, 0, 0, 2, 2},
      {"hp history cut short", 4, 4, 1, 2, 2},
      {"below level 1", 3, 3, 3, 0, 1},
      {"the same level", 2, 2, 2, 2, 2},
  };
  for (const Case& c : cases) {
    Random random(5);
    FuzzletData f;
    f.fuzzletId = 1;
    // The level is written directly, past SetLevel, to build a record whose histories do not fit
    // its level, as a save file might hold.
    f.level = c.level;
    for (size_t i = 0; i < c.attacks; ++i) f.oldAttacks.push_back(10.0f + i);
    for (size_t i = 0; i < c.hps; ++i) f.oldHps.push_back(20.0f + i);
    f.SetLevel(c.newLevel, random);
    EXPECT_EQ(f.level, c.wantLevel) << c.name;
    EXPECT_EQ(f.oldAttacks.size(), static_cast<size_t>(c.wantLevel)) << c.name;
    EXPECT_EQ(f.oldHps.size(), static_cast<size_t>(c.wantLevel)) << c.name;
  }
}

TEST(FuzzletLevels, FreshStatsAtLevelOneStayInsideTheirRanges) {
  Random random(2024);
  for (int i = 0; i < 5000; ++i) {
    FuzzletData f;
    f.fuzzletId = 1;
    f.RandomAttackAndHp(random);
    ASSERT_GE(f.attack, 6.0f);
    ASSERT_LE(f.attack, 8.0f);
    // The attack limits 6 and 8 are exact as floats, while 11.8 and 18.4 are not, so the hp check
    // allows a small rounding error.
    ASSERT_GE(f.hp, 11.8f - 1e-4f);
    ASSERT_LE(f.hp, 18.4f + 1e-4f);
    // The first draw also starts the history: one entry, equal to the current attack.
    ASSERT_EQ(f.oldAttacks.vector(), std::vector<float>{f.attack});
  }
}

// A hand-edited level must not make the start draw stats for hours.
TEST(FuzzletLevels, AbsurdLevelsAreDrawnOnlyUpToTheLevelLimit) {
  struct Case {
    const char* name;
    int level;
    int setTo;
    int wantLevel;
    size_t wantHistory;
  };
  // A setTo of 0 means that SetLevel is not called. InitIfNeeded keeps the huge level as it is and
  // limits only the history, while SetLevel limits the level as well. In the last case 3 minus
  // INT_MIN does not fit in an int, so the number of levels to draw cannot be found by plain
  // subtraction.
  const Case cases[] = {
      {"fresh stats at a huge level", INT_MAX, 0, INT_MAX, FuzzletData::LEVEL_LIMIT},
      {"raising to a huge level", 1, INT_MAX, FuzzletData::LEVEL_LIMIT, FuzzletData::LEVEL_LIMIT},
      {"raising from a hugely negative level", INT_MIN, 3, 3, 3},
  };
  for (const Case& c : cases) {
    Random random(3);
    FuzzletData f;
    f.fuzzletId = 1;
    f.level = c.level;
    // Runs first in every case, as the start of the game does for a loaded creature without stats.
    f.InitIfNeeded(random);
    if (c.setTo != 0) f.SetLevel(c.setTo, random);
    EXPECT_EQ(f.level, c.wantLevel) << c.name;
    EXPECT_EQ(f.oldAttacks.size(), c.wantHistory) << c.name;
  }
}

TEST(FuzzletLevels, ResetEmptiesThePlaceButKeepsItsHistoryAndLock) {
  Random random(1);
  // The argument true makes the place unlocked, so the test can see that Reset leaves the lock
  // alone.
  FuzzletData f(true);
  f.fuzzletId = 4;
  f.exp = 30;
  f.isDefeated = true;
  f.didOpenEvolveDialog = true;
  f.RandomAttackAndHp(random);
  f.SetLevel(3, random);
  f.Reset();
  EXPECT_FALSE(f.hasFuzzlet());
  EXPECT_EQ(f.level, 1);
  EXPECT_EQ(f.attack, 0.0f);
  EXPECT_EQ(f.hp, 0.0f);
  EXPECT_FALSE(f.isDefeated);
  EXPECT_FALSE(f.didOpenEvolveDialog);
  // Experience and history outlast the creature. The history still has three entries while the
  // level is back at 1, so its length is no guide to the level after a Reset.
  EXPECT_EQ(f.exp, 30);
  EXPECT_TRUE(f.isUnlocked);
  EXPECT_EQ(f.oldAttacks.size(), 3u);
}

TEST(FuzzletForms, LevelCapsAndNextFormsFollowTheCatalog) {
  GameCatalog catalog = SmallCatalog();
  Random random(1);
  ManualClock clock;
  DataContext ctx{&clock, &clock, &random, &catalog};
  struct Case {
    int id;
    int maxLevel;
    bool next;
  };
  // Line 0: 1 first, 2 and 6 normal, 3 and 7 final, 4, 5 and 8 failed; line 1 is 9..16.
  const Case cases[] = {{1, 10, true},  {2, 20, true},  {3, 30, true}, {4, 20, true}, {5, 10, true},
                        {8, 20, true},  {11, 30, false}, {15, 30, false}, {16, 20, true}, {0, 0, false},
                        {999, 0, false}};
  for (const Case& c : cases) {
    FuzzletData f;
    f.fuzzletId = c.id;
    EXPECT_EQ(f.maxLevel(ctx), c.maxLevel) << c.id;
    EXPECT_EQ(f.HasNextEvolveForm(ctx), c.next) << c.id;
    EXPECT_EQ(f.info(ctx) != nullptr, c.id >= 1 && c.id <= 16) << c.id;
  }
}

// A final form evolves further while a later line exists: id at most count - 8.
TEST(FuzzletForms, AFinalFormCanEvolveOnlyWhileItsIdIsAtMostTheCountMinusEight) {
  // Ten entries put the limit at 10 - 8 = 2, right between the two ids that are tested.
  GameCatalog catalog;
  for (int id = 1; id <= 10; ++id) {
    FuzzletInfo f;
    f.id = id;
    // All other entries hang directly under 1. They have stones and no next form, which makes each
    // of them a final form.
    f.previousEvolutionId = id == 1 ? 0 : 1;
    if (id != 1) f.stones = {StoneType::Fire};
    catalog.fuzzletInfos.fuzzletInfos.push_back(f);
  }
  // Linking waits until the last push_back, because a growing vector moves its entries and earlier
  // pointers would no longer fit.
  catalog.fuzzletInfos.Link();
  Random random(1);
  ManualClock clock;
  DataContext ctx{&clock, &clock, &random, &catalog};
  for (auto [id, next] : {std::pair{2, true}, std::pair{3, false}}) {
    FuzzletData f;
    f.fuzzletId = id;
    // Makes sure the id limit is what is being tested: a different form type would follow other
    // rules and the result would prove nothing.
    ASSERT_EQ(f.info(ctx)->formType(), FormType::FinalForm);
    EXPECT_EQ(f.HasNextEvolveForm(ctx), next) << id;
  }
}

}  // namespace
}  // namespace fz::datatest
