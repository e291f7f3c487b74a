// Catalog values laid over the shipped catalog for one run: the file's form, the keys that
// name nothing, and the game started with a file (its price on screen, a bad file refused
// before anything starts); the headless clock set from the command line.
#include "app/CatalogOverride.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace fz {
namespace {

TEST(CatalogOverrideTest, ANamedValueChangesOnlyThatValue) {
  CatalogLoader::Sources sources;
  std::string err;
  ASSERT_TRUE(CatalogLoader::ReadSources(FUZZLET_ASSET_DIR, sources, &err)) << err;
  // The untouched copy is the baseline for the comparisons below.
  CatalogLoader::Sources changed = sources;
  // The first word of a key picks the file under catalog/ and the rest is a path inside it:
  // "spinner.slotInfos[0].value" is the value of the first entry of slotInfos in
  // catalog/spinner.json.
  ASSERT_TRUE(CatalogOverride::Set(changed, "fuzzlets.slot2UnlockPrice", 41, &err)) << err;
  ASSERT_TRUE(CatalogOverride::Set(changed, "spinner.slotInfos[0].value", 70, &err)) << err;
  // Parsed documents are compared rather than texts, so a change in spacing made while writing the
  // file back does not count as a difference.
  nlohmann::json before = nlohmann::json::parse(sources.at("catalog/fuzzlets.json"));
  nlohmann::json after = nlohmann::json::parse(changed.at("catalog/fuzzlets.json"));
  EXPECT_EQ(after["slot2UnlockPrice"], 41);
  // Putting the old price back makes the two documents equal only if the price was the sole
  // change.
  after["slot2UnlockPrice"] = before["slot2UnlockPrice"];
  EXPECT_EQ(after, before) << "nothing else in the file changes";
  EXPECT_EQ(nlohmann::json::parse(changed.at("catalog/spinner.json"))["slotInfos"][0]["value"], 70);
  // A file that no key names keeps its text exactly, so here the raw strings are compared.
  EXPECT_EQ(changed.at("catalog/stones.json"), sources.at("catalog/stones.json"));
}

TEST(CatalogOverrideTest, KeysThatNameNothingAreRefusedByName) {
  CatalogLoader::Sources sources;
  std::string err;
  ASSERT_TRUE(CatalogLoader::ReadSources(FUZZLET_ASSET_DIR, sources, &err)) << err;
  struct Case { const char* key; const char* reason; };
  // One row for each way to miss: an unknown field, an unknown file, a key without a path inside
  // its file, and an index past the end of a list. A missing key is refused, not created.
  const Case cases[] = {
      {"fuzzlets.slot2UnlockPrise", "catalog/fuzzlets.json has no 'slot2UnlockPrise'"},
      {"fuzzletz.slot2UnlockPrice", "there is no catalog file 'fuzzletz.json'"},
      {"fuzzlets", "names a whole file"},
      {"spinner.slotInfos[99].value", "has no 'slotInfos[99].value'"},
  };
  for (const Case& c : cases) {
    CatalogLoader::Sources copy = sources;
    EXPECT_FALSE(CatalogOverride::Set(copy, c.key, 1, &err)) << c.key;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.key << ": " << err;
    // Set must fail without a trace, so a caller can go on using the same sources after a refusal.
    EXPECT_EQ(copy, sources) << c.key << " left the texts changed";
  }
}

TEST(CatalogOverrideTest, AFileIsCheckedWholeAndItsFaultNamed) {
  test::TempDir dir;
  struct Case { std::string text; const char* reason; };
  // The first file has a good key ahead of the bad one and is still refused. The text "lots" sits
  // under a key that exists, so its fault appears only when the changed catalog is loaded. The
  // last row nests 200 lists to go past the depth limit.
  const Case cases[] = {
      {"{\"fuzzlets.slot2UnlockPrice\": 30, \"fuzzlets.nope\": 1}", "'fuzzlets.nope': catalog/fuzzlets.json has no 'nope'"},
      {"[1, 2]", "one JSON object"},
      {"{\"fuzzlets.slot2UnlockPrice\": ", "not JSON"},
      {"{\"fuzzlets.slot2UnlockPrice\": \"lots\"}", "the changed catalog does not load"},
      {"{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}", "nests deeper than"},
  };
  for (const Case& c : cases) {
    dir.Write("o.json", c.text);
    CatalogOverride::Values values;
    std::string err;
    EXPECT_FALSE(CatalogOverride::Check(dir / "o.json", FUZZLET_ASSET_DIR, &values, &err)) << c.text;
    // The message names the file as well as the fault, so a designer knows which one to open.
    EXPECT_NE(err.find("catalog override " + dir.File("o.json")), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.text << ": " << err;
  }
  std::string err;
  CatalogOverride::Values values;
  EXPECT_FALSE(CatalogOverride::Check(dir / "missing.json", FUZZLET_ASSET_DIR, &values, &err));
  EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
  // Slot 3 is written before slot 2 on purpose: sorted keys, the default of nlohmann::json
  // objects, would come out the other way round.
  dir.Write("good.json", "{\"fuzzlets.slot3UnlockPrice\": 60, \"fuzzlets.slot2UnlockPrice\": 30}");
  ASSERT_TRUE(CatalogOverride::Check(dir / "good.json", FUZZLET_ASSET_DIR, &values, &err)) << err;
  // Stops here on a wrong count, before the elements are indexed.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].first, "fuzzlets.slot3UnlockPrice") << "kept in the file's order";
  EXPECT_EQ(values[1].second, 30);
}

// Changes into the temporary folder first, so relative names in args, such as o.json, data or
// end.json, are found and written there.
test::ShellResult RunGame(const test::TempDir& dir, const std::string& args) {
  return test::RunShell("cd '" + dir.path() + "' && " + std::string(FUZZLET_BINARY) + " " + args);
}

// The check itself sits in the script: its last line waits for the price to appear, and a wait
// that runs out shows up as a nonzero exit code.
TEST(CatalogOverrideOnTheGame, TheSlotPriceOnScreenComesFromTheFile) {
  test::TempDir dir;
  dir.Write("o.json", "{\"fuzzlets.slot2UnlockPrice\": 33}");
  dir.Write("price.fzs",
            "set data.tutorialStage -1\n"
            "set data.didShowTipEvolve true\n"
            "wait 3\n"
            "click unlockFuzzlet1\n"
            "until objects[\"PopupUnlockFuzzletSlot/Window/btnOk/txtPrice\"].text == \"33\" 2\n");
  test::ShellResult r = RunGame(dir, "--headless --quiet --scene PlayScreen --data-dir data --catalog-override o.json "
                                     "--script price.fzs");
  EXPECT_EQ(r.code, 0) << r.out;
  // The shipped files are never written.
  dir.Write("plain.fzs", "set data.tutorialStage -1\nset data.didShowTipEvolve true\nwait 3\nclick unlockFuzzlet1\n"
                         "until objects[\"PopupUnlockFuzzletSlot/Window/btnOk/txtPrice\"].text == \"20\" 2\n");
  // A data folder of its own keeps the first run's save out of this one. The 20 it waits for is
  // the shipped price, so this text must follow if the catalog's price changes.
  test::ShellResult plain = RunGame(dir, "--headless --quiet --scene PlayScreen --data-dir data2 --script plain.fzs");
  EXPECT_EQ(plain.code, 0) << plain.out;
}

TEST(CatalogOverrideOnTheGame, ABadFileStopsTheGameBeforeItStarts) {
  test::TempDir dir;
  dir.Write("o.json", "{\"fuzzlets.slot2UnlockPrise\": 33}");
  test::ShellResult r = RunGame(dir, "--headless --frames 5 --data-dir data --catalog-override o.json");
  // Code 2, as for a bad option, and the message gives the file name as it was typed.
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("fuzzlet: catalog override o.json: 'fuzzlets.slot2UnlockPrise': catalog/fuzzlets.json has no "
                       "'slot2UnlockPrise'"),
            std::string::npos)
      << r.out;
  // The override is checked before the player's save is created, so a refused start leaves no
  // half-made player.
  EXPECT_FALSE(dir.Has("data/PlayerInfo.dat")) << "no player was made";
}

TEST(HeadlessClockOnTheGame, ANewPlayerStartsAtTheGivenTime) {
  test::TempDir dir;
  // Month, day, hour and minute all differ, so swapped fields would show in the saved text.
  test::ShellResult r = RunGame(dir, "--headless --quiet --frames 30 --data-dir data --clock 2026-03-04T05:06:07 "
                                     "--dump-on-exit end.json");
  ASSERT_EQ(r.code, 0) << r.out;
  nlohmann::json end = nlohmann::json::parse(dir.Read("end.json"));
  // The first 16 characters end at the minutes; the seconds are left out because the clock may
  // move on while frames run.
  EXPECT_EQ(end["data"]["initTime"].get<std::string>().substr(0, 16), "03/04/2026 05:06") << end["data"]["initTime"];
}

}  // namespace
}  // namespace fz
