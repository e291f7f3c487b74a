// How the save file writes numbers, dates, enumerations, lists, nulls and keys.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "DataTestSupport.h"
#include "game/data/SaveJsonWriter.h"
#include "game/data/SaveSerializer.h"

namespace fz::datatest {
namespace {

using ordered = nlohmann::ordered_json;

TEST(SaveFloatText, UsesFixedNotationInsideTheExponentWindowAndMantissaOutside) {
  struct Case {
    double value;
    const char* text;
  };
  // A float is widened to double before it is written, so the text shows the double's digits: 7.3f
  // gives 7.300000190734863 and not 7.3. NaN and infinity come out as 0.0, because JSON has no
  // literal for them. Negative zero keeps its sign.
  const Case cases[] = {
      {1.0, "1.0"},
      {0.5, "0.5"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {-1.5, "-1.5"},
      {2.25, "2.25"},
      {123.25, "123.25"},
      {0.0001, "0.0001"},
      {0.000123, "0.000123"},
      {0.00001, "1E-05"},
      {1e-7, "1E-07"},
      {-2.5e-6, "-2.5E-06"},
      {1e14, "100000000000000.0"},
      {123456789012345.0, "123456789012345.0"},
      {1e15, "1E+15"},
      {1234567890123456.0, "1.234567890123456E+15"},
      {1.7976931348623157e308, "1.7976931348623157E+308"},
      {5e-324, "5E-324"},
      {static_cast<double>(7.3f), "7.300000190734863"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
      {static_cast<double>(1e-7f), "1.0000000116860974E-07"},
      {std::numeric_limits<double>::quiet_NaN(), "0.0"},
      {-std::numeric_limits<double>::infinity(), "0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveJsonWriter::FloatText(c.value), c.text) << c.value;
}

// Every float field goes through widening, the text, the parser and narrowing again.
TEST(SaveFloatText, FloatsSurviveTheFileBitForBit) {
  // The hand-picked values sit at the edges: the smallest normal and subnormal floats, both
  // extremes, the neighbours of 1.0f, values close to where the text changes to an exponent, and
  // 16777216 (2 to the 24th), above which floats skip whole numbers.
  std::vector<float> values = {
      0.1f, 0.3f, 7.3f, 1.0f / 3, 6.0f, 18.4f, 11.8f, -0.0f, 0.0f, FLT_MIN, FLT_MAX, -FLT_MAX,
      std::numeric_limits<float>::denorm_min(), 1e-5f, 9.999999e-5f, 1e-7f, 3e14f, 1e15f, 16777216.0f,
      16777215.0f, 123456.79f, std::nextafter(1.0f, 2.0f), std::nextafter(1.0f, 0.0f), -2.5e-6f, 1e38f,
      99999.99f, 1e-38f, 4.2949673e9f};
  Random r(99);
  for (int i = 0; i < 2000; ++i) {
    // The cast keeps the low 32 bits, which are then reinterpreted as a float. This spreads the
    // samples over all exponents, subnormals included, where a random number within a range would
    // hardly ever reach the tiny ones.
    uint32_t bits = static_cast<uint32_t>(r.NextU64());
    float f = std::bit_cast<float>(bits);
    // NaN and infinity are left out because they are written as 0.0 and so cannot come back with
    // the same bits.
    if (std::isfinite(f)) values.push_back(f);
  }
  DataManager d;
  // A new player already owns three fuzzlets, so index 0 exists, and its list of floats can carry
  // all values through one save.
  d.fuzzletDatas[0]->oldAttacks = List<float>(values);
  std::string error;
  auto back = DataManager::Load(d.ToJson(), &error);
  ASSERT_TRUE(back) << error;
  const auto& got = back->fuzzletDatas[0]->oldAttacks;
  // The sizes must match before the loop indexes both lists.
  ASSERT_EQ(got.size(), values.size());
  // Bits are compared because == treats 0.0f and -0.0f as equal and would miss a lost sign.
  for (size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(got[i]), std::bit_cast<uint32_t>(values[i]))
        << values[i] << " written as " << SaveJsonWriter::FloatText(values[i]);
}

TEST(SaveFormat, DatesAreInvariantMonthDayYearWithSeconds) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // Month comes before day, as 02/29/2024 shows, hours run to 23, and each part is padded with
  // zeros, so the year 987 is written 0987. A default DateTime is the first day of year 1.
  const Case cases[] = {
      {DateTime(), "01/01/0001 00:00:00"},
      {DateTime::FromCivil(2024, 12, 31, 23, 5, 0), "12/31/2024 23:05:00"},
      {DateTime::FromCivil(2024, 2, 29, 7, 8, 9), "02/29/2024 07:08:09"},
      {DateTime::FromCivil(9999, 12, 31, 23, 59, 59), "12/31/9999 23:59:59"},
      {DateTime::FromCivil(987, 6, 5, 4, 3, 2), "06/05/0987 04:03:02"},
  };
  for (const Case& c : cases) {
    DataManager d;
    d.resetTime = c.value;
    // The parsed tree shows the exact text in the file. The load below then checks that the same
    // text reads back to an equal DateTime.
    auto j = ordered::parse(d.ToJson());
    EXPECT_EQ(j["resetTime"], c.text);
    auto back = DataManager::Load(d.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->resetTime, c.value) << c.text;
  }
}

// The save writes its date-times by hand; the text is the general writer's for any date,
// including those outside the years 0 to 9999 that only a hand-made file could hold.
TEST(SaveFormat, DateTextIsTheGeneralWritersForEveryDate) {
  Random r(5);
  std::vector<DateTime> dates = {DateTime(), DateTime::FromSeconds(-1), DateTime::FromSeconds(-86400 * 400LL),
                                 DateTime::FromCivil(10000, 1, 1), DateTime::FromCivil(0, 3, 1, 12, 0, 0)};
  // The modulus is 26 * 400 * 365 days in seconds, 327,974,400,000, or a little over ten thousand
  // years. That does not fit in 32 bits, so the ull suffix keeps the product in 64-bit arithmetic.
  for (int i = 0; i < 2000; ++i)
    dates.push_back(DateTime::FromSeconds(static_cast<int64_t>(r.NextU64() % (400ull * 365 * 86400 * 26))));
  for (DateTime t : dates) {
    // Both writers return the position just past their last character. The text length is that
    // pointer minus the buffer start, and nothing here relies on a terminating zero.
    char want[DateTime::kTextRoom], got[DateTime::kTextRoom];
    std::string_view expected(want, static_cast<size_t>(t.Write(want) - want));
    ASSERT_EQ(std::string_view(got, static_cast<size_t>(SaveSerializer::WriteDateTime(got, t) - got)), expected)
        << t.seconds();
  }
}

TEST(SaveFormat, RecordsWriteEnumerationsAsNumbersAndVectorsAsXYZ) {
  DataManager d;
  d.tutorialStage = TutorialStage::Done;
  d.AddStone(StoneType::Fire, 12);
  d.SaveActiveModelList({PersistentModelData(ModelType::MStone3, Vec3(-1.5f, 2.25f, 0.0f), Vec3(0, 0, 90.5f))});
  // The checks run on the raw text and not on a parsed tree, so they also fix the spacing, the
  // number forms and the places of the first and last keys. Done is written as -1, Fire as 6 and
  // MStone3 as 12, while a whole coordinate such as 0 still gets its decimal: 0.0.
  std::string json = d.ToJson();
  EXPECT_TRUE(json.starts_with(R"({"tutorialStage":-1,)")) << json.substr(0, 40);
  EXPECT_NE(json.find(R"("stoneDatas":[{"stoneType":6,"quantity":12}])"), std::string::npos);
  EXPECT_TRUE(json.ends_with(
      R"("gamePlayItems":[{"modelType":12,"position":{"x":-1.5,"y":2.25,"z":0.0},)"
      R"("rotation":{"x":0.0,"y":0.0,"z":90.5}}]})"))
      << json.substr(json.size() - 120);
}

TEST(SaveFormat, ANewPlayerWritesNullForWhatDoesNotExistYet) {
  DataManager d;
  // A list that does not exist is written as null and an empty one as []. Here gamePlayItems is
  // the first kind and stoneDatas the second, and reading keeps them apart through isNone.
  auto j = ordered::parse(d.ToJson());
  EXPECT_TRUE(j["gamePlayItems"].is_null());
  EXPECT_TRUE(j["bagShopStoneData"]["packageDatas"].is_null());
  EXPECT_TRUE(j["fuzzletBagData"]["slotDatas"].is_null());
  EXPECT_TRUE(j["characterData"]["unlockedCharacter"].is_null());
  EXPECT_TRUE(j["characterData"]["viewedCharacter"].is_null());
  EXPECT_EQ(j["stoneDatas"], ordered::array());
  EXPECT_EQ(j["fuzzletDatas"].size(), 3u);
}

TEST(SaveFormat, IsCompactWithoutSpacesOutsideTheDateTexts) {
  Random r(3);
  std::string json = FullPlayer(r)->ToJson();
  bool inString = false;
  for (char c : json) {
    // Each quote flips the state, which holds as long as no text in the save contains an escaped
    // quote. The spaces between date and time are inside quotes and therefore pass.
    if (c == '"') inString = !inString;
    if (!inString) {
      // isspace is undefined for negative values other than EOF, so a char that may be signed is
      // converted first.
      ASSERT_FALSE(std::isspace(static_cast<unsigned char>(c))) << "whitespace outside a string";
    }
  }
}

// Keys in declaration order, then inherited ones; the order is part of the file format.
TEST(SaveFormat, KeysFollowTheDeclarationOrderOfEveryRecord) {
  Random r(5);
  // The ordered type keeps keys as they stand in the text. The default nlohmann::json sorts them
  // by name, which would hide any change of order.
  auto j = ordered::parse(FullPlayer(r)->ToJson());
  auto keys = [](const ordered& o) {
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
    return k;
  };
  using V = std::vector<std::string>;
  struct Case {
    const char* record;
    ordered value;
    V expected;
  };
  // Records inside lists are sampled through their first entry, so FullPlayer has to put at least
  // one entry in each list indexed here.
  const Case cases[] = {
      {"DataManager", j,
       {"tutorialStage", "didShowTutorialUnlockFuzzletSlot", "didTutorialBattle", "initTime", "finishTutorialTime",
        "gold", "diamond", "didShowTipEvolve", "didShowTipBattle", "numberOfBattlePlayed", "fuzzletDatas",
        "unlockedFuzzlets", "viewedFuzzlets", "receivedDiamondFuzzlets", "stoneDatas", "spinnerData",
        "characterData", "battleData", "missionData", "bagShopStoneData", "fuzzletBagData", "isNotificationEnabled",
        "isFuzzletChatboxEnabled", "soundVolume", "musicVolume", "androidLocalNotificationIds", "resetTime",
        "countResetClawMachine", "lastResetMachineByVideoDate", "countResetMachineByVideo", "countResetMachineByGold",
        "gamePlayItems"}},
      {"FuzzletData", j["fuzzletDatas"][0],
       {"fuzzletId", "level", "exp", "isUnlocked", "isDefeated", "didOpenEvolveDialog", "defeatTime", "oldAttacks",
        "oldHps", "attack", "hp"}},
      {"StoneData", j["stoneDatas"][0], {"stoneType", "quantity"}},
      {"SpinnerData", j["spinnerData"],
       {"lastResetTime", "lastSpinDate", "spinnedCount", "spinnedVideoCount", "haveNewSpinVideo", "slotDatas"}},
      {"SpinnerSlotData", j["spinnerData"]["slotDatas"][0], {"stoneType", "slotType", "value", "weight"}},
      {"CharacterData", j["characterData"], {"equipedCharacter", "unlockedCharacter", "viewedCharacter"}},
      {"BattleData", j["battleData"],
       {"countBattlePlayed", "countBattlePlayedForEliteEnemy", "lastTimeShowWatchVideoForBoost", "boostDatas",
        "boostUsedDatas"}},
      {"BoostData", j["battleData"]["boostDatas"][0], {"boostType", "quantity", "lastWatchVideoTime"}},
      {"BoostUsedData", j["battleData"]["boostUsedDatas"][0], {"boostType", "timeEnd"}},
      {"MissionData", j["missionData"], {"timeReset", "missions"}},
      {"MissionDetail", j["missionData"]["missions"][0],
       {"type", "reward", "currentValue", "valueTarget", "isReceived", "difficult"}},
      {"ItemData", j["missionData"]["missions"][0]["reward"], {"type", "quantity"}},
      {"BagShopStoneData", j["bagShopStoneData"], {"lastResetTime", "isCheckedNewPackages", "packageDatas"}},
      {"BagShopStonePackageData", j["bagShopStoneData"]["packageDatas"][0],
       {"isSoldOut", "stoneType", "quantity", "price"}},
      {"FuzzletBagData", j["fuzzletBagData"], {"slotDatas"}},
      {"FuzzletBagSlotData", j["fuzzletBagData"]["slotDatas"][0], {"fuzzletData", "slotId"}},
      {"PersistentModelData", j["gamePlayItems"][0], {"modelType", "position", "rotation"}},
      {"position", j["gamePlayItems"][0]["position"], {"x", "y", "z"}},
  };
  // Comparing whole vectors catches a missing, an added and a moved key alike, so a new field in a
  // record needs its name added to the table at the right place.
  for (const Case& c : cases) EXPECT_EQ(keys(c.value), c.expected) << c.record;
}

TEST(SaveFormat, AFullPlayerReadsBackToTheSameData) {
  Random r(11);
  auto d = FullPlayer(r);
  std::string json = d->ToJson();
  std::string error;
  auto back = DataManager::Load(json, &error);
  ASSERT_TRUE(back) << error;
  // Writing the loaded player again compares all written fields at once. A field the writer left
  // out would be absent from both texts, so the checks below look at some loaded values directly.
  EXPECT_EQ(back->ToJson(), json);
  EXPECT_EQ(back->Gold(), 123456);
  EXPECT_EQ(back->fuzzletDatas[2]->defeatTime, DateTime::FromCivil(2026, 2, 28, 13, 14, 15));
  EXPECT_EQ(back->fuzzletBagData->slotDatas.size(), 45u);
  EXPECT_EQ(back->gamePlayItems.vector(), d->gamePlayItems.vector());
  EXPECT_EQ(back->fuzzletDatas[1]->oldHps.vector(), d->fuzzletDatas[1]->oldHps.vector());
}

}  // namespace
}  // namespace fz::datatest
