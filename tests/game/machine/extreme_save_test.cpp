// Saves with extreme values: every field at its type's maximum, negative, or a list far
// longer than the game ever makes. Each loads into the range the game can produce, says so
// in one warning naming the field, and then plays a grab and a refill (under the sanitizers
// in the asan build) without leaving that range.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <nlohmann/json.hpp>

#include "MachineRig.h"
#include "game/data/SaveRanges.h"
#include "support/LogCapture.h"

namespace fz::test {
namespace {

using ordered = nlohmann::ordered_json;

// A player past the tutorial with a creature in the middle slot, as plain save JSON.
ordered BasePlayer() {
  // Starts from a default save and goes through its JSON text, so each case edits a fresh copy in
  // the form a stored save has. Slot 1 gets a creature because the cases below edit that slot's
  // level, exp and attack.
  DataManager d;
  d.tutorialStage = TutorialStage::Done;
  d.fuzzletDatas[1]->fuzzletId = 1;
  d.characterData->equipedCharacter = 0;
  return ordered::parse(d.ToJson());
}

struct Case {
  std::string name;
  std::string field;  // named by the warning
  std::function<void(ordered&)> edit;
  bool corrected = true;  // false: the value is one the game can reach (a counter that only grows)
  bool single = false;    // one value changed, so one warning
};

// Builds 43 cases: 13 integer fields and 3 float fields, each at both extremes, then 11 lists
// written out one by one.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  const char* ints[] = {"/gold", "/diamond", "/numberOfBattlePlayed", "/countResetClawMachine",
                        "/countResetMachineByVideo", "/countResetMachineByGold", "/tutorialStage",
                        "/fuzzletDatas/1/level", "/fuzzletDatas/1/exp", "/fuzzletDatas/1/fuzzletId",
                        "/spinnerData/spinnedCount", "/battleData/countBattlePlayedForEliteEnemy",
                        "/characterData/equipedCharacter"};
  // The largest int is a value these can reach by counting, so for them only the negative extreme
  // is expected to be corrected.
  const std::set<std::string> counters = {"numberOfBattlePlayed", "countResetClawMachine", "countResetMachineByVideo",
                                           "countResetMachineByGold", "spinnedCount", "countBattlePlayedForEliteEnemy"};
  for (const char* p : ints)
    for (long long v : {static_cast<long long>(INT_MAX), static_cast<long long>(INT_MIN)}) {
      // Keeps the text after the last slash, since the warning is searched for the bare name:
      // "/fuzzletDatas/1/level" gives "level".
      std::string field = std::string(p).substr(std::string(p).rfind('/') + 1);
      // INT_MIN is corrected everywhere. INT_MAX is corrected for gold, which is no counter, but
      // left alone for spinnedCount, which is one.
      cases.push_back({std::string(p) + " = " + std::to_string(v), field,
                       [p, v](ordered& j) { j[ordered::json_pointer(p)] = v; },
                       v < 0 || !counters.contains(field), true});
    }
  for (const char* p : {"/soundVolume", "/musicVolume", "/fuzzletDatas/1/attack"})
    for (double v : {static_cast<double>(FLT_MAX), -static_cast<double>(FLT_MAX)}) {
      std::string field = std::string(p).substr(std::string(p).rfind('/') + 1);
      cases.push_back({std::string(p) + " = " + std::to_string(v), field,
                       [p, v](ordered& j) { j[ordered::json_pointer(p)] = v; }, true, true});
    }
  auto many = [](size_t n, const ordered& item) { return ordered(std::vector<ordered>(n, item)); };
  auto prize = [](double x, double y) {
    // Even a prize at a valid position carries a rotation of 1e30, so the prize cases all test
    // that field as well.
    return ordered{{"modelType", 1}, {"position", {{"x", x}, {"y", y}, {"z", 0.0}}},
                   {"rotation", {{"x", 0.0}, {"y", 0.0}, {"z", 1e30}}}};
  };
  // From here on single keeps its default of false: a bad list may cause several warnings, and
  // only the naming of the field is checked.
  cases.push_back({"2,000 prizes piled at one point", "gamePlayItems",
                   [&](ordered& j) { j["gamePlayItems"] = many(2000, prize(0.0, 0.0)); }});
  cases.push_back({"prizes far outside the machine", "gamePlayItems",
                   [&](ordered& j) { j["gamePlayItems"] = many(10, prize(1e30, -1e30)); }});
  cases.push_back({"prizes of an unknown kind", "gamePlayItems", [&](ordered& j) {
                     // The position is valid here, so the kind is what makes these prizes
                     // unusable, next to the extreme rotation they share.
                     ordered p = prize(0.0, 0.0);
                     p["modelType"] = INT_MAX;
                     j["gamePlayItems"] = many(5, p);
                   }});
  cases.push_back({"100,000 unlocked ids", "unlockedFuzzlets", [](ordered& j) {
                     std::vector<int> ids;
                     // Every third id is negated, giving 0, 1, 2, -3, 4, 5, -6 and so on: known
                     // ids may be mixed with negative ones and ones far beyond the catalog.
                     for (int i = 0; i < 100000; ++i) ids.push_back(i % 3 == 0 ? -i : i);
                     j["unlockedFuzzlets"] = ids;
                   }});
  cases.push_back({"100,000 notification ids", "androidLocalNotificationIds",
                   [](ordered& j) { j["androidLocalNotificationIds"] = std::vector<int>(100000, INT_MAX); }});
  cases.push_back({"5,000 stone records at the maximum", "stoneDatas", [&](ordered& j) {
                     // All records share one type, and adding just two of these quantities as ints
                     // would already overflow.
                     j["stoneDatas"] = many(5000, ordered{{"stoneType", 6}, {"quantity", INT_MAX}});
                   }});
  cases.push_back({"a stone of an unknown type", "stoneDatas", [&](ordered& j) {
                     j["stoneDatas"] = many(1, ordered{{"stoneType", INT_MIN}, {"quantity", 5}});
                   }});
  cases.push_back({"20,000 bag cells", "fuzzletBagData.slotDatas", [&](ordered& j) {
                     // Copies a real cell when the save has one, and otherwise builds one around
                     // the first creature slot. All 20,000 copies carry the same slotId.
                     ordered cell = j["fuzzletBagData"]["slotDatas"].is_array() && !j["fuzzletBagData"]["slotDatas"].empty()
                                        ? j["fuzzletBagData"]["slotDatas"][0]
                                        : ordered{{"fuzzletData", j["fuzzletDatas"][0]}, {"slotId", 0}};
                     j["fuzzletBagData"]["slotDatas"] = many(20000, cell);
                   }});
  cases.push_back({"100,000 attack history entries", "oldAttacks", [](ordered& j) {
                     // The creature's level is not touched, so the history is far longer than its
                     // level allows.
                     j["fuzzletDatas"][1]["oldAttacks"] = std::vector<double>(100000, 7.0);
                   }});
  cases.push_back({"1,000 missions with counts at the extremes", "missionData.missions", [&](ordered& j) {
                     // No progress can be valid against a negative target, so correcting
                     // currentValue alone is not enough: valueTarget has to change too.
                     ordered m{{"type", 7},           {"reward", {{"type", 0}, {"quantity", INT_MAX}}},
                               {"currentValue", INT_MAX}, {"valueTarget", INT_MIN},
                               {"isReceived", false}, {"difficult", INT_MIN}};
                     j["missionData"]["missions"] = many(1000, m);
                   }});
  // The middle slot, which holds a creature, is copied, and the load has to come back to exactly
  // three slots.
  cases.push_back({"4,000 creature slots", "fuzzletDatas",
                   [&](ordered& j) { j["fuzzletDatas"] = many(4000, j["fuzzletDatas"][1]); }});
  return cases;
}

// Independent of the code that corrects: what the game itself can produce.
void ExpectInRange(const DataManager& d, const GameCatalog& catalog) {
  EXPECT_GE(d.Gold(), 0);
  EXPECT_LE(d.Gold(), DataManager::MAX_GOLD);
  EXPECT_GE(d.Diamond(), 0);
  EXPECT_LE(d.Diamond(), DataManager::MAX_DIAMOND);
  EXPECT_GE(static_cast<int>(d.tutorialStage), -1);
  EXPECT_LE(static_cast<int>(d.tutorialStage), 6);
  // Only the lower bound is checked, because a counter may stand at INT_MAX.
  for (int c : {d.numberOfBattlePlayed, d.countResetClawMachine, d.countResetMachineByVideo,
                d.countResetMachineByGold, d.spinnerData->spinnedCount,
                d.battleData->countBattlePlayedForEliteEnemy})
    EXPECT_GE(c, 0);
  EXPECT_GE(d.soundVolume, 0.0f);
  EXPECT_LE(d.soundVolume, 1.0f);
  EXPECT_GE(d.musicVolume, 0.0f);
  EXPECT_LE(d.musicVolume, 1.0f);
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_EQ(d.fuzzletDatas.size(), 3u);
  for (const auto& f : d.fuzzletDatas) {
    EXPECT_GE(f->level, 1);
    // An empty slot has no catalog entry or maximum level to compare with, but its level, exp and
    // attack must still be in range.
    if (f->hasFuzzlet()) {
      EXPECT_NE(catalog.fuzzletInfos.Find(f->fuzzletId), nullptr);
      EXPECT_LE(f->level, f->maxLevel());
    }
    EXPECT_GE(f->exp, 0);
    // The bound is strict: 99 is the largest exp accepted.
    EXPECT_LT(f->exp, 100);
    EXPECT_TRUE(std::isfinite(f->attack) && f->attack >= 0 && f->attack < SaveRanges::MAX_STAT) << f->attack;
    // One remembered attack per level at most: a creature at level 5 may have up to five entries.
    EXPECT_LE(f->oldAttacks.size(), static_cast<size_t>(f->level));
  }
  EXPECT_LE(d.unlockedFuzzlets.size(), catalog.fuzzletInfos.fuzzletInfos.size());
  for (int id : d.unlockedFuzzlets) EXPECT_NE(catalog.fuzzletInfos.Find(id), nullptr) << id;
  EXPECT_LE(d.androidLocalNotificationIds.size(), static_cast<size_t>(SaveRanges::MAX_NOTIFICATION_IDS));
  EXPECT_LE(d.stoneDatas.size(), kAllElements.size());
  for (const auto& s : d.stoneDatas) {
    EXPECT_TRUE(IsElement(s->stoneType));
    EXPECT_GE(s->quantity, 0);
    EXPECT_LE(s->quantity, DataManager::MAX_STONE);
  }
  EXPECT_LE(d.missionData->missions.size(), static_cast<size_t>(MissionData::numberOfMission + 1));
  for (const auto& m : d.missionData->missions) {
    EXPECT_GE(m->currentValue, 0);
    // Together with the check above this also proves that the target is not negative.
    EXPECT_LE(m->currentValue, m->valueTarget);
  }
  EXPECT_LE(d.fuzzletBagData->slotDatas.size(), static_cast<size_t>(4 * catalog.fuzzletBagInfo.capacity()));
  EXPECT_LE(d.gamePlayItems.size(), static_cast<size_t>(SaveRanges::MAX_PRIZES));
  for (const PersistentModelData& p : d.gamePlayItems) {
    // A NaN would fail these comparisons as well, so positions need no separate isfinite check.
    EXPECT_GE(p.position.x, SaveRanges::PRIZE_MIN.x);
    EXPECT_LE(p.position.x, SaveRanges::PRIZE_MAX.x);
    EXPECT_GE(p.position.y, SaveRanges::PRIZE_MIN.y);
    EXPECT_LE(p.position.y, SaveRanges::PRIZE_MAX.y);
    // The angle has no range here, it only has to be finite.
    EXPECT_TRUE(std::isfinite(p.rotation.z));
  }
}

// Regression: gold at 2147483647 overflowed on the first coin, countResetClawMachine at the
// next refill, and a list of 2,000 prizes took the play screen 15 s to open.
TEST(ExtremeSaves, EachLoadsIntoRangeNamesTheFieldAndPlaysAGrab) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ordered json = BasePlayer();
    c.edit(json);
    // The capture has to exist before the rig, because the warnings are given while the rig is
    // built from the save.
    LogCapture log;
    MachineRig rig(RigOptions().Save(json.dump()));
    DataManager& d = DataManager::Instance();
    const GameCatalog& catalog = DataManager::Context().Catalog();
    // A save replaced by defaults would pass the range checks too, so this rules out that the file
    // was simply rejected.
    EXPECT_EQ(log.Count(LogLevel::Error, "Error loading file"), 0) << "read, not thrown away";
    if (c.corrected) {
      // The first count looks for the field's name, the second for the "save: " prefix, so a
      // correction of some other field would show up as a second warning.
      EXPECT_GE(log.Count(LogLevel::Warning, c.field), 1) << "a warning names " << c.field;
      if (c.single) EXPECT_EQ(log.Count(LogLevel::Warning, "save: "), 1) << "one value, one warning";
    } else {
      EXPECT_EQ(log.Count(LogLevel::Warning, "save: "), 0);
    }
    ExpectInRange(d, catalog);
    // Runs the correction again on the loaded data: a result of 0 means the first pass left it
    // nothing to do.
    EXPECT_EQ(SaveRanges::Apply(d, DataManager::Context()), 0) << "nothing is left out of range";

    ASSERT_TRUE(rig.WaitForMachine());
    rig.Drag(1.0f);
    ASSERT_TRUE(rig.Grab()) << "the claw stuck";
    // Seven days, or 604,800 seconds, pass before the refresh. In the case where
    // countResetClawMachine starts at INT_MAX, a counter that wrapped here would turn negative and
    // fail the second range check.
    rig.now().Advance(7 * 86400);
    rig.manager().machine().CheckAndRefreshClawMachine();
    ASSERT_TRUE(rig.WaitForMachine());
    // Added to any gold at all, this would overflow a plain int sum; the check that follows
    // catches a negative result as well as one above MAX_GOLD.
    d.AddItem(ItemType::Gold, INT_MAX);
    ExpectInRange(d, catalog);
    EXPECT_LE(rig.logic().activeModelList.size(), static_cast<size_t>(SaveRanges::MAX_PRIZES));
  }
}

// Covers an ordinary step, the last step that still fits, and the step that has nowhere to go,
// where the value stays at INT_MAX.
TEST(ExtremeSaves, CountersStopAtTheLargestIntInsteadOfWrapping) {
  EXPECT_EQ(SaveRanges::Increment(0), 1);
  EXPECT_EQ(SaveRanges::Increment(INT_MAX - 1), INT_MAX);
  EXPECT_EQ(SaveRanges::Increment(INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace fz::test
