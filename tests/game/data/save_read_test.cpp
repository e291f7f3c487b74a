// How a save file's JSON is read back: defaults, skipped keys, and what aborts the read.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "DataTestSupport.h"

namespace fz::datatest {
namespace {

// A new player's JSON with one key's value replaced (or the key added at the end).
std::string WithKey(const std::string& key, const std::string& value) {
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(DataManager().ToJson());
  // The value is parsed as JSON first, so a text needs its own quotes, as in R"("12")", and
  // malformed input throws here. Cases with broken JSON therefore pass their text directly. An
  // existing key keeps its place in the order.
  j[key] = nlohmann::ordered_json::parse(value);
  return j.dump();
}

std::string WithoutKey(const std::string& key) {
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(DataManager().ToJson());
  // Erasing a key that is not there does nothing, so a misspelt name would quietly leave the
  // complete file.
  j.erase(key);
  return j.dump();
}

TEST(SaveRead, AcceptedFilesKeepDefaultsSkipUnknownKeysAndTakeIntegersForFloats) {
  struct Case {
    const char* name;
    std::string json;
    std::function<void(const DataManager&)> check;
  };
  // Each case carries its own check because the fields of interest differ. Keys left out of a file
  // keep the values a new DataManager starts with.
  const Case cases[] = {
      {"an extra key at the top", WithKey("favouriteColour", R"({"deep":[1,2,{"x":null}]})"),
       [](const DataManager& d) { EXPECT_EQ(d.Gold(), 0); }},
      {"an extra key in a record", R"({"gold":12,"spinnerData":{"spinnedCount":2,"wheelColour":"red"}})",
       [](const DataManager& d) {
         EXPECT_EQ(d.Gold(), 12);
         EXPECT_EQ(d.spinnerData->spinnedCount, 2);
       }},
      {"no stoneDatas key", WithoutKey("stoneDatas"),
       [](const DataManager& d) {
         // A missing key leaves the default list, which exists and is empty. An explicit null,
         // tested further down, makes the same list none.
         EXPECT_FALSE(d.stoneDatas.isNone());
         EXPECT_TRUE(d.stoneDatas.empty());
       }},
      {"an empty object", "{}",
       [](const DataManager& d) {
         EXPECT_EQ(d.tutorialStage, TutorialStage::SelectCharacterAndShowStory);
         // The three starting fuzzlets come from the defaults, since the file has no list to
         // replace them.
         EXPECT_EQ(d.fuzzletDatas.size(), 3u);
         EXPECT_TRUE(d.fuzzletDatas[1]->isUnlocked);
         EXPECT_FLOAT_EQ(d.musicVolume, 1.0f);
         EXPECT_TRUE(d.gamePlayItems.isNone());
       }},
      {"a float written as 5", R"({"soundVolume":5,"fuzzletDatas":[{"attack":5,"oldHps":[1,2.5]}]})",
       [](const DataManager& d) {
         // Whole numbers are taken for floats, alone or mixed into a list with decimals. The
         // reverse is refused: 5.0 for an int aborts the read.
         EXPECT_EQ(d.soundVolume, 5.0f);
         EXPECT_EQ(d.fuzzletDatas[0]->attack, 5.0f);
         EXPECT_EQ(d.fuzzletDatas[0]->oldHps.vector(), (std::vector<float>{1.0f, 2.5f}));
         EXPECT_EQ(d.fuzzletDatas.size(), 1u) << "a list in the file replaces the default list";
       }},
      {"exponent forms", R"({"soundVolume":1E-07,"musicVolume":2.5e+1})",
       [](const DataManager& d) {
         // The first form is the one the save itself writes. A lower-case e and an explicit plus
         // sign are read as well, so 2.5e+1 gives 25.
         EXPECT_EQ(d.soundVolume, 1e-7f);
         EXPECT_EQ(d.musicVolume, 25.0f);
       }},
      {"enumerations by number, named or not", R"({"tutorialStage":-1,"stoneDatas":[{"stoneType":77,"quantity":3}]})",
       [](const DataManager& d) {
         EXPECT_EQ(d.tutorialStage, TutorialStage::Done);
         // The number is stored without being matched to a named stone type, so 77 survives the
         // read.
         EXPECT_EQ(static_cast<int>(d.stoneDatas[0]->stoneType), 77);
       }},
      {"null records and lists", R"({"spinnerData":null,"stoneDatas":null,"gamePlayItems":null})",
       [](const DataManager& d) {
         // A null record leaves a null pointer and not a default record, so code that uses it has
         // to expect that.
         EXPECT_EQ(d.spinnerData, nullptr);
         EXPECT_TRUE(d.stoneDatas.isNone());
       }},
      {"a date-time", R"({"resetTime":"12/31/2024 23:05:00"})",
       [](const DataManager& d) { EXPECT_EQ(d.resetTime, DateTime::FromCivil(2024, 12, 31, 23, 5, 0)); }},
      {"a key given twice: the last holds", R"({"gold":1,"spinnerData":{"spinnedCount":4},"gold":2,"spinnerData":{}})",
       [](const DataManager& d) {
         EXPECT_EQ(d.Gold(), 2);
         // The second spinnerData starts from a fresh record and is not merged into the first. The
         // count of 4 is gone and the default 0 stands.
         EXPECT_EQ(d.spinnerData->spinnedCount, 0);
       }},
      {"an unknown key nesting deep before known ones", R"({"x":[[{"a":[1,{"b":null}]}],{}],"gold":3,"fuzzletDatas":[]})",
       [](const DataManager& d) {
         // Skipping has to end exactly at the close of the unknown value, or gold would be missed
         // or read at the wrong level.
         EXPECT_EQ(d.Gold(), 3);
         EXPECT_TRUE(d.fuzzletDatas.empty());
       }},
      {"int32 limits", R"({"gold":-2147483648,"diamond":2147483647})",
       [](const DataManager& d) {
         // Both ends of the int32 range are accepted as they are. One more, 2147483648, is refused
         // as too large in the next test.
         EXPECT_EQ(d.Gold(), INT32_MIN);
         EXPECT_EQ(d.Diamond(), INT32_MAX) << "reading does not clamp; only the setters do";
       }},
  };
  for (const Case& c : cases) {
    // The checks run inside lambdas, so the trace is what ties a failure there to its case name.
    SCOPED_TRACE(c.name);
    std::string error;
    auto d = DataManager::Load(c.json, &error);
    // A failed load ends the whole test here, since the check below dereferences the result.
    ASSERT_TRUE(d) << error;
    c.check(*d);
  }
}

TEST(SaveRead, AValueOfTheWrongKindAbortsTheWholeReadAndSaysWhere) {
  struct Case {
    const char* name;
    std::string json;
    const char* error;
  };
  // Messages start with the path to the value, with dots between records and [i] for list entries,
  // counted from 0. Each expected text is only a part of the message. Broken JSON and excessive
  // nesting are reported ahead of a wrong kind found earlier in the text: with gold set to "x" and
  // 150 brackets after it, the message is about depth 151, the brackets plus the top object.
  const Case cases[] = {
      {"a string in gold", WithKey("gold", R"("12")"), "gold: expected a whole number, found a string"},
      {"null in gold", WithKey("gold", "null"), "gold: expected a whole number, found null"},
      {"a decimal in an int", WithKey("gold", "5.0"), "gold: expected a whole number, found a decimal number"},
      {"an int too large", WithKey("gold", "2147483648"), "gold: number too large"},
      {"a number in a flag", WithKey("didTutorialBattle", "1"), "didTutorialBattle: expected true or false"},
      {"null in a flag", WithKey("isNotificationEnabled", "null"), "isNotificationEnabled: expected true or false"},
      {"an object for a list", WithKey("unlockedFuzzlets", "{}"), "unlockedFuzzlets: expected a list"},
      {"a list for a record", WithKey("spinnerData", "[]"), "spinnerData: expected an object"},
      {"a string in a list of ints", WithKey("viewedFuzzlets", R"([1,"2"])"), "viewedFuzzlets[1]: expected a whole"},
      {"a bad date", WithKey("initTime", R"("2024-12-31 10:00:00")"), "initTime: '2024-12-31 10:00:00' is not"},
      {"a number for a date", WithKey("initTime", "0"), "initTime: expected a date-time text"},
      {"a float beyond the float range", WithKey("soundVolume", "1e39"), "soundVolume: number out of the float range"},
      {"a string for a float", WithKey("musicVolume", R"("loud")"), "musicVolume: expected a number"},
      {"null for a position", R"({"gamePlayItems":[{"position":null}]})", "gamePlayItems[0].position: expected an"},
      {"a null entry in a list of records", WithKey("stoneDatas", "[null]"), "stoneDatas[0]: a list entry is null"},
      {"deep inside", R"({"fuzzletBagData":{"slotDatas":[{},{"fuzzletData":{"level":"x"}}]}})",
       "fuzzletBagData.slotDatas[1].fuzzletData.level: expected a whole number"},
      {"a list at the top", "[]", "expected an object, found an array"},
      {"null at the top", "null", "expected an object, found null"},
      {"broken JSON", R"({"gold":1,)", "not valid JSON"},
      {"broken JSON after a value of the wrong kind", R"({"gold":"x",)", "not valid JSON"},
      {"text after the object", R"({"gold":1} x)", "not valid JSON"},
      {"nothing at all", "", "not valid JSON"},
      {"a list inside a list of ints", WithKey("viewedFuzzlets", "[[1]]"), "viewedFuzzlets[0]: expected a whole number, found an array"},
      {"too deep after a value of the wrong kind", R"({"gold":"x","y":)" + std::string(150, '[') + std::string(150, ']') + "}",
       "nested 151 deep"},
      {"200,000 nested brackets", std::string(200000, '[') + std::string(200000, ']'), "nested 200000 deep"},
  };
  for (const Case& c : cases) {
    // The string is new for each case, so a message left from an earlier one cannot satisfy the
    // search.
    std::string error;
    // One bad value yields no player at all, never a partly filled one.
    EXPECT_EQ(DataManager::Load(c.json, &error), nullptr) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

// The limit counts the top object as the first level.
TEST(SaveRead, NestingUpToOneHundredIsReadAndBeyondIsRefusedBeforeParsing) {
  auto nested = [](int depth) {
    // The object is one level and the brackets supply the other depth - 1, so nested(100) has 99
    // brackets and is the deepest file accepted.
    return R"({"unknown":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  std::string error;
  EXPECT_NE(DataManager::Load(nested(100), &error), nullptr) << error;
  EXPECT_EQ(DataManager::Load(nested(101), &error), nullptr);
  EXPECT_NE(error.find("more than 100"), std::string::npos) << error;
  // Depth is counted outside texts only, so this file is one level deep however many brackets its
  // string holds.
  EXPECT_NE(DataManager::Load(R"({"unknown":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})"),
            nullptr)
      << "brackets inside a text do not count";
}

}  // namespace
}  // namespace fz::datatest
