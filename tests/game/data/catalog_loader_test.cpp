// Loading the catalog files: the real files load whole; a broken file fails the load with
// one line naming the file and the field, and leaves the catalog as it was; fields a file
// leaves out keep their defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/data/CatalogLoader.h"
#include "support/TestCatalog.h"

namespace fz {
namespace {

// Paths are relative to the asset directory. The same text is the key in Sources and the start of
// every error about that file, so both uses change together.
const std::string kFuzzlets = "catalog/fuzzlets.json";
const std::string kPlay = "resources/PlayScreen Configs/PlayScreenConfig.json";

TEST(CatalogLoader, RealCatalogLoadsWholeWithoutWarnings) {
  GameCatalog catalog;
  std::string error;
  std::vector<std::string> warnings;
  // Stops the test on failure, since the checks below look into the filled catalog. The loader's
  // own message is printed as the reason.
  ASSERT_TRUE(CatalogLoader::Load(FUZZLET_ASSET_DIR, catalog, &error, &warnings)) << error;
  // front() is evaluated just when the check fails, and then the list has an entry to show.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  ASSERT_EQ(catalog.fuzzletInfos.fuzzletInfos.size(), 128u);
  const FuzzletInfo& starter = catalog.fuzzletInfos.fuzzletInfos.front();
  EXPECT_EQ(starter.fuzzletNane, "Valentine");
  EXPECT_EQ(starter.nextEvolutionForms.size(), 3u);  // linked while loading
  // Sixteen first forms among 128 means eight forms to a line, the layout that ids are built on.
  EXPECT_EQ(catalog.fuzzletInfos.level1Fuzzlets().size(), 16u);
  EXPECT_EQ(catalog.stoneInfos.size(), 16u);
  EXPECT_EQ(catalog.characterInfos.Find(37)->look.kind, "cat");
  EXPECT_EQ(catalog.battleInfo.FindEffectiveNess(StoneType::Water, StoneType::Fire), EffectiveNess::Effective);
  EXPECT_EQ(catalog.soundCollection.BGMusic, "BGMusic");
  EXPECT_FALSE(catalog.playScreenConfiguration.resetTimerList.empty());
}

TEST(CatalogLoader, PlayScreenConfigurationLoadsByItsResourcePath) {
  CMPlayScreenConfiguration config;
  std::string error;
  ASSERT_TRUE(CatalogLoader::LoadPlayScreenConfiguration(FUZZLET_ASSET_DIR, config, &error)) << error;
  // A resource path has neither folder nor ending: ResourceFile puts "resources/" in front and
  // ".json" behind, which gives the same text as kPlay.
  EXPECT_EQ(CatalogLoader::ResourceFile("PlayScreen Configs/PlayScreenConfig"), kPlay);
  EXPECT_NE(config.FindTemplate(ModelType::MStone16), nullptr);
  EXPECT_EQ(config.boxChatConfig.fuzzletEatCarrotWhenFull.size(), 6u);

  EXPECT_FALSE(CatalogLoader::LoadPlayScreenConfiguration(FUZZLET_ASSET_DIR, config, &error, nullptr, "No Such/Config"));
  // rfind with position 0 asks whether the message starts with this text. What follows the prefix
  // is left open here and in the other checks of this form.
  EXPECT_EQ(error.rfind("resources/No Such/Config.json: the file cannot be read", 0), 0u) << error;
}

struct BrokenFile {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string file;
  // A case either edits the parsed JSON and leaves the text empty, or fills the text, which then
  // replaces the file whole. The second way is for content that cannot be made by editing an
  // object.
  std::function<void(nlohmann::json&, std::string&)> breakIt;  // edits the parsed file, or its text
  const char* error;                                          // the whole message starts with this
};

class BrokenCatalogFile : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenCatalogFile, FailsWithOneLineNamingFileAndField) {
  // The other files stay as they really are, so an error can come from the one broken file alone.
  CatalogLoader::Sources sources = test::RealCatalogSources();
  nlohmann::json json = nlohmann::json::parse(sources.at(GetParam().file));
  std::string text;
  GetParam().breakIt(json, text);
  // Empty text means that the edited JSON is used, so an empty file cannot be expressed as a case
  // in this table.
  sources[GetParam().file] = text.empty() ? json.dump() : text;

  GameCatalog catalog = test::RealCatalog();
  // 777 is a mark set by the test. It survives only if the loader leaves the caller's catalog
  // alone until the whole load has succeeded, even when the broken file is read after good ones.
  catalog.fuzzletInfos.slot2UnlockPrice = 777;  // a failed load must not touch it
  std::string error;
  EXPECT_FALSE(CatalogLoader::LoadFromSources(sources, catalog, &error));
  EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
  // The message has to fit on one log line, parser errors included.
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(catalog.fuzzletInfos.slot2UnlockPrice, 777);
  EXPECT_EQ(catalog.fuzzletInfos.fuzzletInfos.size(), 128u);
}

// Errors give the full path to the value with indexes from 0: editing the fourth form names
// fuzzletInfos[3].maxLevel. A field that is left out is reported at the object that lacks it. The
// deep nesting case is stopped by a limit of 100, because a parser that calls itself for each
// bracket could run out of stack. The entries copy kFuzzlets and kPlay during static
// initialisation, so those two must stay defined above.
const BrokenFile kBrokenFiles[] = {
    {"WordForNumber", kFuzzlets, [](nlohmann::json& j, std::string&) { j["fuzzletInfos"][3]["maxLevel"] = "ten"; },
     "catalog/fuzzlets.json: fuzzletInfos[3].maxLevel: expected a whole number, found the text \"ten\""},
    {"FractionForWholeNumber", kPlay, [](nlohmann::json& j, std::string&) { j["maxTotalAmount"] = 2.5; },
     "resources/PlayScreen Configs/PlayScreenConfig.json: maxTotalAmount: expected a whole number, found the number 2.5"},
    {"UnknownElement", "catalog/stones.json", [](nlohmann::json& j, std::string&) { j["stoneInfos"][0]["type"] = "Lava"; },
     "catalog/stones.json: stoneInfos[0].type: unknown name \"Lava\""},
    {"UnknownEnumNumber", kFuzzlets, [](nlohmann::json& j, std::string&) { j["fuzzletInfos"][0]["types"][0] = 99; },
     "catalog/fuzzlets.json: fuzzletInfos[0].types[0]: unknown value 99"},
    {"MissingId", kFuzzlets, [](nlohmann::json& j, std::string&) { j["fuzzletInfos"][7].erase("id"); },
     "catalog/fuzzlets.json: fuzzletInfos[7]: missing field \"id\""},
    {"ObjectForList", "catalog/battle.json", [](nlohmann::json& j, std::string&) { j["typeAdvantages"] = nlohmann::json::object(); },
     "catalog/battle.json: typeAdvantages: expected a list, found an object"},
    {"PairOfThree", "catalog/battle.json", [](nlohmann::json& j, std::string&) { j["fullLevelPetRewardStone"] = {1, 2, 3}; },
     "catalog/battle.json: fullLevelPetRewardStone: expected a pair of two numbers"},
    {"ListAtTop", "catalog/items.json", [](nlohmann::json&, std::string& t) { t = "[1, 2]"; },
     "catalog/items.json: expected an object, found a list"},
    {"NotJson", "catalog/spinner.json", [](nlohmann::json&, std::string& t) { t = "{\"slotInfos\": [1, 2,"; },
     "catalog/spinner.json: not valid JSON (parse error at line 1"},
    {"PromotedGameWithoutId", "catalog/game.json",
     [](nlohmann::json& j, std::string&) { j["promotedGames"] = nlohmann::json::parse(R"([{"gameName": "X"}])"); },
     "catalog/game.json: promotedGames[0]: missing field \"id\""},
    {"DeeplyNested", "catalog/shop.json", [](nlohmann::json&, std::string& t) { t = std::string(200000, '[') + std::string(200000, ']'); },
     "catalog/shop.json: nested 200000 deep, more than 100"},
};

// The name function makes each case show up by its word, such as WordForNumber, instead of by a
// number that shifts when an entry is inserted.
INSTANTIATE_TEST_SUITE_P(Files, BrokenCatalogFile, testing::ValuesIn(kBrokenFiles),
                         [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

TEST(CatalogLoader, AMissingFileIsNamed) {
  CatalogLoader::Sources sources = test::RealCatalogSources();
  sources.erase("catalog/missions.json");
  std::string error;
  GameCatalog catalog;
  EXPECT_FALSE(CatalogLoader::LoadFromSources(sources, catalog, &error));
  // Sources that lack an entry say "is missing", while a file that cannot be opened on disk says
  // "cannot be read". The two ways of loading can be told apart by their message.
  EXPECT_EQ(error, "catalog/missions.json: the file is missing");

  // The directory exists but holds no catalog. create_directories also accepts one left over from
  // an earlier run.
  auto dir = std::filesystem::path(testing::TempDir()) / "catalog_without_files";
  std::filesystem::create_directories(dir);
  EXPECT_FALSE(CatalogLoader::Load(dir.string(), catalog, &error));
  // The error variable still held the missions message. A match at the very start shows that a new
  // error replaces the old text and is not added behind it.
  EXPECT_EQ(error.rfind("catalog/fuzzlets.json: the file cannot be read", 0), 0u) << error;
}

TEST(CatalogLoader, PromotedGamesAndTheRatingPageLoadFromTheGameFile) {
  CatalogLoader::Sources sources = test::RealCatalogSources();
  // Replaces the whole game file. The first game leaves out its icon, the second its description
  // and page, so each shows the default of a different field.
  sources["catalog/game.json"] = R"({"fanpageLink": "https://example.com/c", "ratingWebPage": "https://example.com/r",
    "promotedGames": [{"id": "com.example.a", "gameName": "A", "description": "Fun.", "webPage": "https://example.com/a"},
                      {"id": "com.example.b", "gameName": "B", "icon": "app/icon256"}]})";
  GameCatalog catalog;
  std::string error;
  ASSERT_TRUE(CatalogLoader::LoadFromSources(sources, catalog, &error)) << error;
  EXPECT_EQ(catalog.ratingWebPage, "https://example.com/r");
  // Checked with ASSERT because the lines below index both games.
  ASSERT_EQ(catalog.promotedGames.size(), 2u);
  EXPECT_EQ(catalog.promotedGames[0].id, "com.example.a");
  EXPECT_EQ(catalog.promotedGames[0].description, "Fun.");
  EXPECT_EQ(catalog.promotedGames[0].icon, "icon/more_games");  // the default picture
  EXPECT_EQ(catalog.promotedGames[1].icon, "app/icon256");
  EXPECT_EQ(catalog.promotedGames[1].webPage, "");
  // Ours lists none.
  ASSERT_TRUE(CatalogLoader::Load(FUZZLET_ASSET_DIR, catalog, &error)) << error;
  // This load went into the catalog that held the two games. An empty list proves that loading
  // replaces the earlier content and does not append to it.
  EXPECT_TRUE(catalog.promotedGames.empty());
  EXPECT_TRUE(catalog.ratingWebPage.empty());
}

TEST(CatalogLoader, LeftOutFieldsKeepTheirDefaultsAndUnknownKeysWarn) {
  CatalogLoader::Sources sources = test::RealCatalogSources();
  // The key "boostDurtion" is misspelt on purpose. The loader accepts the file and warns, and
  // boostDuration keeps its default of 120 instead of becoming 5.
  sources["catalog/battle.json"] = R"({"boostInfos": [{"boostType": 2, "price": 3}], "boostDurtion": 5})";
  sources[kPlay] = R"({"resetTimerList": [60]})";
  // An empty object is a valid file in which each field is left out, unlike a file that is absent,
  // which fails the load.
  sources["catalog/bagShopStone.json"] = "{}";
  GameCatalog catalog;
  std::string error;
  std::vector<std::string> warnings;
  ASSERT_TRUE(CatalogLoader::LoadFromSources(sources, catalog, &error, &warnings)) << error;

  EXPECT_EQ(catalog.battleInfo.boostDuration, 120);
  EXPECT_EQ(catalog.battleInfo.delayWatchVideoForBoost, 60);
  // The inner brackets keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(catalog.battleInfo.fullLevelPetRewardStone, (Vector2Int{1, 5}));
  ASSERT_EQ(catalog.battleInfo.boostInfos.size(), 1u);
  EXPECT_EQ(catalog.battleInfo.boostInfos[0].boostType, BoostType::Speed);  // enumerations by number too
  const CMPlayScreenConfiguration& play = catalog.playScreenConfiguration;
  // Compared with a newly built configuration, so the test follows the default list when that
  // changes. The numbers around it are written out and must be edited along with their defaults.
  EXPECT_EQ(play.resetClawMachineGoldPrices, CMPlayScreenConfiguration{}.resetClawMachineGoldPrices);
  EXPECT_EQ(play.boxChatConfig.fuzzletEatCarrotAndNotFulls.size(), 5u);
  EXPECT_EQ(play.maxResetVideoPerDay, 5);
  EXPECT_EQ(catalog.bagShopStoneInfo.numberOfStoneRange, (Vector2Int{1, 10}));
  EXPECT_EQ(catalog.bagShopStoneInfo.timeToRefresh, 3600);
  // Comparing the whole list shows that left-out fields give no warning: the one entry is the
  // unknown key.
  EXPECT_EQ(warnings, std::vector<std::string>{"catalog/battle.json: unknown field \"boostDurtion\""});
}

}  // namespace
}  // namespace fz
