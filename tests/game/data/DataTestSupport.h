/*
 * Builds repeatable player data for tests, with a DataManager running on scratch files, manual
 * clocks and a seeded Random. The fixture makes the small catalog first, then the test player that
 * points at it, and hands both to DataManager before each test; a restart goes through the same
 * player and so meets the files the first run left. Saves can be read and written as plain JSON
 * through the scrambling helpers. The full player is separate: it is filled by hand, without the
 * fixture's setup, so that a test can compare a player with something in every part.
 */
#pragma once
// Shared pieces of the player-data tests: a log recorder, a small hand-made catalog and a
// fixture over the test player (support/TestPlayer.h). Header-only so it stays with these
// tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/core/Random.h"
#include "engine/io/SettingsStore.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/data/SaveFile.h"
#include "platform/ManualClock.h"
#include "support/TempDir.h"
#include "support/TestPlayer.h"

namespace fz::datatest {

using test::TempDir;

// Every log line while it lives; stderr stays quiet meanwhile.
class LogRecorder {
 public:
  // Owns its text, because the string_view given to the listener need not outlive the call.
  struct Line {
    LogLevel level;
    std::string text;
  };
  // The listener captures this, so a recorder must stay at one address from here until its
  // destructor runs.
  LogRecorder() {
    Log::SetStderr(false);
    id_ = Log::AddListener([this](LogLevel l, std::string_view t) { lines.push_back({l, std::string(t)}); });
  }
  // The listener goes first, so nothing can write to lines while they are being destroyed. Stderr
  // is then switched on whatever its state was before, so recorders should not overlap.
  ~LogRecorder() {
    Log::RemoveListener(id_);
    Log::SetStderr(true);
  }
  // Lines that start with prefix (at this level, when given).
  int Count(std::string_view prefix, std::optional<LogLevel> level = std::nullopt) const {
    int n = 0;
    // Without a level, every line with the prefix counts. An empty prefix matches each line, so
    // Count("", level) counts a whole level.
    for (const Line& l : lines)
      if (l.text.starts_with(prefix) && (!level || l.level == *level)) ++n;
    return n;
  }
  // Joins the lines in order of arrival, each with its level name, ready to be printed in a
  // failure message.
  std::string All() const {
    std::string s;
    for (const Line& l : lines) s += std::string(Log::LevelName(l.level)) + ": " + l.text + "\n";
    return s;
  }
  void Clear() { lines.clear(); }
  std::vector<Line> lines;

 private:
  int id_ = 0;
};

// Two lines of eight forms in the gallery's layout (ids 8k+1 .. 8k+8), sixteen stones,
// three boosts, missions over three tiers, a spinner with two Stone slots, six characters.
inline GameCatalog SmallCatalog() {
  GameCatalog c;
  // A previous id of 0 marks the first form of a line, which works because real ids start at 1. An
  // empty stone list marks a failed form.
  auto form = [](int id, int prev, int maxLevel, std::vector<StoneType> stones) {
    FuzzletInfo f;
    f.id = id;
    f.previousEvolutionId = prev;
    f.maxLevel = maxLevel;
    f.stones = std::move(stones);
    f.fuzzletNane = "Form " + std::to_string(id);
    return f;
  };
  for (int k = 0; k < 2; ++k) {
    int b = 8 * k;
    // The second line starts three elements further on: its e(0) is element 3, which is also e(3)
    // of the first line. The two lines therefore share one element and differ in the others. The
    // remainder keeps the index within the sixteen elements.
    auto e = [k](int i) { return kAllElements[(k * 3 + i) % 16]; };
    auto& l = c.fuzzletInfos.fuzzletInfos;
    // Form b+1 branches into b+2, b+5 and b+6; b+2 leads to b+3 and b+4, and b+6 to b+7 and b+8.
    // For the second line b is 8, so its first form is 9 and its finals are 11 and 15.
    l.push_back(form(b + 1, 0, 10, {e(0), e(1)}));
    l.push_back(form(b + 2, b + 1, 20, {e(1), e(2)}));
    l.push_back(form(b + 3, b + 2, 30, {e(2), e(3)}));  // final
    l.push_back(form(b + 4, b + 2, 20, {}));            // failed
    l.push_back(form(b + 5, b + 1, 15, {}));            // failed
    l.push_back(form(b + 6, b + 1, 20, {e(0), e(3)}));
    l.push_back(form(b + 7, b + 6, 30, {e(1), e(3)}));  // final
    l.push_back(form(b + 8, b + 6, 25, {}));            // failed
  }
  // Linking waits until both lines are in the list, because it joins forms to one another by their
  // ids.
  c.fuzzletInfos.Link();
  for (StoneType t : kAllElements) {
    StoneInfo s;
    s.type = t;
    c.stoneInfos.push_back(s);
  }
  for (BoostType t : {BoostType::DoubleDamage, BoostType::Strength, BoostType::Speed}) {
    BoostInfo b;
    b.boostType = t;
    b.price = 10;
    c.battleInfo.boostInfos.push_back(b);
  }
  // Builds one mission for one tier. The number of rewards is what sets the tiers apart here, so
  // the two-reward CollectCoin mission stands between the cheap gold ones and the diamond one.
  auto mission = [](MissionType t, int target, std::vector<ItemData> rewards) {
    MissionItemInfo m;
    m.type = t;
    m.valueTarget = target;
    m.rewards = std::move(rewards);
    return m;
  };
  auto& m = c.missionInfo.missions;
  m.push_back(mission(MissionType::CollectEgg, 5, {{ItemType::Gold, 50}}));
  m.push_back(mission(MissionType::CollectCoin, 10, {{ItemType::Gold, 10}, {ItemType::Diamond, 1}}));
  m.push_back(mission(MissionType::Battle, 2, {{ItemType::Gold, 20}}));
  m.push_back(mission(MissionType::EvolveFuzzlet, 1, {{ItemType::Gold, 20}}));
  m.push_back(mission(MissionType::UseSpeed, 1, {{ItemType::Diamond, 3}}));  // no tier
  m.push_back(mission(MissionType::FinishAllMission, 99, {{ItemType::Diamond, 5}}));
  auto slot = [](SpinnerSlotType t, int value, float weight) {
    SpinnerSlotInfo s;
    s.slotType = t;
    s.value = value;
    s.weight = weight;
    return s;
  };
  // The two Stone slots differ in value, 3 and 2, so a test can tell them apart although type and
  // weight are equal. The weights add up to 10.
  c.spinnerInfo.slotInfos = {slot(SpinnerSlotType::Gold, 100, 3), slot(SpinnerSlotType::Stone, 3, 2),
                             slot(SpinnerSlotType::Diamond, 5, 1), slot(SpinnerSlotType::Stone, 2, 2),
                             slot(SpinnerSlotType::Star, 1, 1),    slot(SpinnerSlotType::Boost, 1, 1)};
  c.spinnerInfo.timeToRefreshSpinner = 3600;
  // The ids have gaps, so a lookup by position instead of by id gives a wrong character. 10 and 37
  // are also the ones FullPlayer unlocks.
  for (int id : {10, 11, 37, 40, 41, 42}) {
    CharacterInfo ch;
    ch.id = id;
    c.characterInfos.characterInfos.push_back(ch);
  }
  return c;
}

// DataManager set up in a scratch directory on manual clocks (the device two minutes
// behind) and a seeded Random, with the small catalog: the test player of every rig.
class DataFixture : public ::testing::Test {
 protected:
  GameCatalog catalog = SmallCatalog();  // outlives the player data that points at it
  test::TestPlayer player{DateTime::FromCivil(2026, 3, 14, 10, 0, 0), DateTime::FromCivil(2026, 3, 14, 9, 58, 0)};
  // These are references into player, not copies: moving now or device moves the clock that the
  // running DataManager reads.
  TempDir& dir = player.dir;
  ManualClock& now = player.now;
  ManualClock& device = player.device;
  Random& random = player.random;
  SettingsStore& settings = player.settings;
  ManualTimeSource& stopwatch = player.stopwatch;
  // Declared last, so it begins listening once the player is built and stops before the player is
  // torn down. What DataManager logs during SetUp is recorded.
  LogRecorder log;

  // A fixture derived from this one that overrides SetUp has to call this version, or no
  // DataManager is set up for its tests.
  void SetUp() override { DataManager::SetUp(MakeSetup()); }

  DataManagerSetup MakeSetup() { return player.Setup(nullptr, &catalog); }
  // A second run on the same files.
  DataManager& Restart() { return player.Restart(nullptr, &catalog); }
  // Holds addresses of the fixture's own members, so a context must not be kept beyond the test.
  DataContext Ctx() { return DataContext{&now, &device, &random, &catalog}; }

  SaveFile File() const { return SaveFile(dir.path()); }
  // The save's JSON, unscrambled with the default pass phrase.
  std::string SavedJson(const std::string& name = "PlayerInfo.dat") const {
    // Scramble undoes itself when given the same pass phrase: here it turns the file into JSON,
    // and in WriteSaveJson it turns JSON into a file.
    return SaveFile::Scramble(dir.Read(name), DataManager::DEFAULT_PASS_PHRASE);
  }
  void WriteSaveJson(const std::string& json, const std::string& name = "PlayerInfo.dat") const {
    dir.Write(name, SaveFile::Scramble(json, DataManager::DEFAULT_PASS_PHRASE));
  }
};

// A player with every slot, bag cell, list and record filled, from a seeded Random.
inline std::unique_ptr<DataManager> FullPlayer(Random& r) {
  auto d = std::make_unique<DataManager>();
  // The id is set before the attack and HP are rolled, and the level comes after them. Each step
  // may draw from r, so reordering these lines, or adding a draw, changes the values that follow
  // throughout the player.
  auto creature = [&r](int id, int level) {
    auto f = std::make_shared<FuzzletData>(true);
    f->fuzzletId = id;
    f->RandomAttackAndHp(r);
    f->SetLevel(level, r);
    f->exp = r.Range(0, 100);
    return f;
  };
  d->tutorialStage = TutorialStage::Done;
  d->didTutorialBattle = true;
  // This time and the next lie on both sides of a new year, which would show a mistake in storing
  // the year or the seconds.
  d->initTime = DateTime::FromCivil(2025, 12, 31, 23, 5, 0);
  d->finishTutorialTime = DateTime::FromCivil(2026, 1, 1, 0, 0, 1);
  d->SetGold(123456);
  d->SetDiamond(789);
  d->didShowTipEvolve = true;
  d->numberOfBattlePlayed = 17;
  // The lists that a new DataManager may already fill are cleared first, here and further down, so
  // that the counts are exact.
  d->fuzzletDatas.clear();
  for (int i = 0; i < 3; ++i) d->fuzzletDatas.push_back(creature(1 + i, 20 + i));
  d->fuzzletDatas[2]->isDefeated = true;
  d->fuzzletDatas[2]->defeatTime = DateTime::FromCivil(2026, 2, 28, 13, 14, 15);
  // The three lists nest: 40 unlocked, 30 of them viewed, 12 of those rewarded. Different lengths
  // reveal two lists being swapped. The ids go beyond the sixteen forms of SmallCatalog.
  for (int id = 1; id <= 40; ++id) d->unlockedFuzzlets.push_back(id);
  for (int id = 1; id <= 30; ++id) d->viewedFuzzlets.push_back(id);
  for (int id = 1; id <= 12; ++id) d->receivedDiamondFuzzlets.push_back(id);
  for (StoneType t : kAllElements) d->stoneDatas.push_back(std::make_shared<StoneData>(t, r.Range(0, 1000)));
  d->spinnerData->lastResetTime = DateTime::FromCivil(2026, 3, 14, 8, 0, 0);
  d->spinnerData->lastSpinDate = DateTime::FromCivil(2026, 3, 14);
  d->spinnerData->spinnedCount = 1;
  for (int i = 0; i < 8; ++i) {
    SpinnerSlotData s;
    // Eight slots over five types wrap round, so types 0 to 2 occur twice. The values 1, 11, 21 up
    // to 71 are all different, and each slot gets a stone type whatever its own type is.
    s.slotType = static_cast<SpinnerSlotType>(i % 5);
    s.value = 10 * i + 1;
    s.weight = r.Range(0.0f, 5.0f);
    s.stoneType = kAllElements[i];
    d->spinnerData->slotDatas.push_back(s);
  }
  d->characterData->equipedCharacter = 37;
  d->characterData->unlockedCharacter = List<int>{10, 37};
  d->characterData->viewedCharacter = List<int>{37};
  d->battleData->countBattlePlayedForEliteEnemy = 4;
  for (BoostType t : {BoostType::DoubleDamage, BoostType::Strength, BoostType::Speed}) {
    d->battleData->boostDatas.push_back(std::make_shared<BoostData>(t, r.Range(0, 9)));
    d->battleData->boostUsedDatas.push_back(std::make_shared<BoostUsedData>(t, DateTime::FromCivil(2026, 3, 14, 10, 1)));
  }
  d->missionData->timeReset = DateTime::FromCivil(2026, 3, 15);
  for (int i = 0; i < 4; ++i) {
    auto m = std::make_shared<MissionDetail>();
    // Gives the types 1, 3, 5 and 7. Progress runs from 0 to 3 against a target of 5, so none of
    // the four missions is complete.
    m->type = static_cast<MissionType>(i * 2 + 1);
    m->reward = std::make_shared<ItemData>(i == 3 ? ItemType::Diamond : ItemType::Gold, 10 * (i + 1));
    m->valueTarget = 5;
    m->currentValue = i;
    d->missionData->missions.push_back(m);
  }
  d->bagShopStoneData->lastResetTime = DateTime::FromCivil(2026, 3, 14, 9, 30, 0);
  d->bagShopStoneData->packageDatas.clear();
  for (int i = 0; i < 4; ++i) {
    auto p = std::make_shared<BagShopStonePackageData>();
    // Takes elements 0, 3, 6 and 9. Quantities 2 to 5 cost 10 to 25, and the second package alone
    // is sold out.
    p->stoneType = kAllElements[i * 3];
    p->quantity = i + 2;
    p->price = p->quantity * 5;
    p->isSoldOut = i == 1;
    d->bagShopStoneData->packageDatas.push_back(p);
  }
  d->fuzzletBagData->slotDatas.clear();
  // Ids repeat after 16 cells and levels after 30, so no two of the 45 cells share both: cell 16
  // is form 1 again, but at level 17 instead of 1.
  for (int i = 0; i < 45; ++i)
    d->fuzzletBagData->slotDatas.push_back(std::make_shared<FuzzletBagSlotData>(creature(1 + i % 16, 1 + i % 30)));
  d->soundVolume = 0.35f;
  d->musicVolume = 0.8f;
  d->androidLocalNotificationIds = List<int>{7, 8};
  d->resetTime = DateTime::FromCivil(2026, 3, 14, 10, 30, 0);
  d->countResetClawMachine = 5;
  d->lastResetMachineByVideoDate = DateTime::FromCivil(2026, 3, 14);
  d->countResetMachineByVideo = 2;
  d->countResetMachineByGold = 1;
  // Every eighth prize has model type 7 and the others 10 + i % 16: i = 6 gives 16, i = 7 gives 7,
  // i = 16 gives 10 again. Positions stay in the z = 0 plane and turns are about z.
  std::vector<PersistentModelData> prizes;
  for (int i = 0; i < 30; ++i)
    prizes.emplace_back(static_cast<ModelType>(i % 8 == 7 ? 7 : 10 + i % 16),
                        Vec3(r.Range(-5.0f, 5.0f), r.Range(-8.0f, 2.0f), 0.0f), Vec3(0.0f, 0.0f, r.Range(0.0f, 360.0f)));
  d->SaveActiveModelList(std::move(prizes));
  return d;
}

}  // namespace fz::datatest
