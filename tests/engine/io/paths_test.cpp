/*
 * Covers the file side of the engine: where its folders lie, how files are written and read, and
 * how JSON is screened. Folder lookups take the environment as a function, so the tests pass a
 * made-up one and never depend on the user's own. Tests that touch the disk work in a temporary
 * directory. Refusals are checked by their result and, where a reason is given, by its text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include <map>

#include "engine/io/Files.h"
#include <nlohmann/json.hpp>

#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "support/TempDir.h"

namespace fz {
namespace {

// The lambda holds its own copy of the map, so it stays valid after this function returns. A name
// not in the map reads as unset, not as an empty string.
Paths::Env FakeEnv(std::map<std::string, std::string> vars) {
  return [vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(PathsTest, DirectoriesFollowTheXdgVariablesWithHomeFallbacks) {
  struct Case { std::map<std::string, std::string> env; std::string data, config, state; };
  // Each folder is settled by itself. In the last case the relative XDG_DATA_HOME is ignored and
  // the data folder falls back to HOME.
  const Case cases[] = {
      {{{"HOME", "/h"}}, "/h/.local/share/fuzzlet", "/h/.config/fuzzlet", "/h/.local/state/fuzzlet"},
      {{{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
       "/d/fuzzlet", "/c/fuzzlet", "/s/fuzzlet"},
      {{{"HOME", "/h"}, {"XDG_DATA_HOME", "relative"}}, "/h/.local/share/fuzzlet", "/h/.config/fuzzlet",
       "/h/.local/state/fuzzlet"},
  };
  for (const Case& c : cases) {
    Paths p = Paths::Resolve(std::nullopt, FakeEnv(c.env));
    EXPECT_EQ(p.dataDir, c.data);
    EXPECT_EQ(p.configDir, c.config);
    EXPECT_EQ(p.stateDir, c.state);
  }
  // An explicit directory takes all three roles exactly as given, with no "fuzzlet" appended,
  // while the assets still follow their own variable.
  Paths o = Paths::Resolve(std::string("/tmp/x"), FakeEnv({{"HOME", "/h"}, {"FUZZLET_ASSETS", "/a"}}));
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.configDir, "/tmp/x");
  EXPECT_EQ(o.stateDir, "/tmp/x");
  EXPECT_EQ(o.assetDir, "/a");
}

// The data is looked for beside the binary (a build tree), then in its prefix's share
// folder (an install, wherever it was moved); FUZZLET_ASSETS names the one folder to use.
TEST(PathsTest, TheDataIsFoundBesideTheBinaryThenInItsPrefix) {
  test::TempDir dir;
  // Makes a folder count as asset data by putting the marker file into it.
  auto marked = [&](const std::string& folder) {
    std::string marker = folder + "/" + Paths::kAssetMarker;
    ASSERT_TRUE(Files::MakeDirectories(Files::Directory(dir.File(marker))));
    dir.Write(marker, "{}");
  };
  marked("build/assets");
  marked("prefix/share/fuzzlet");
  // Holds both layouts at once, which is what proves the order of the search.
  marked("both/bin/assets");
  marked("both/share/fuzzlet");
  marked("named");
  struct Case { std::string exe; std::map<std::string, std::string> env; std::optional<std::string> found; };
  // In the last case build/assets exists and would be found, but a variable naming a folder
  // without data ends the search: there is no fallback.
  const Case cases[] = {
      {"build/fuzzlet", {}, "build/assets"},
      {"prefix/bin/fuzzlet", {}, "prefix/share/fuzzlet"},
      {"both/bin/fuzzlet", {}, "both/bin/assets"},
      {"build/fuzzlet", {{"FUZZLET_ASSETS", dir.File("named")}}, "named"},
      {"build/fuzzlet", {{"FUZZLET_ASSETS", dir.File("nothing")}}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<std::string> looked;
    auto found = Paths::FindAssetDir(FakeEnv(c.env), &looked, dir.File(c.exe));
    EXPECT_EQ(found, c.found ? std::optional<std::string>(dir.File(*c.found)) : std::nullopt) << c.exe;
    EXPECT_FALSE(looked.empty());
  }
  // Nowhere: every folder tried is named, the binary's own two first.
  std::vector<std::string> looked;
  EXPECT_EQ(Paths::FindAssetDir(FakeEnv({}), &looked, dir.File("lonely/bin/fuzzlet")), std::nullopt);
  // Guards the two index reads below; further folders may follow them.
  ASSERT_GE(looked.size(), 2u);
  EXPECT_EQ(looked[0], dir.File("lonely/bin/assets"));
  EXPECT_EQ(looked[1], dir.File("lonely/share/fuzzlet"));
}

TEST(FilesTest, DurableWriteReplacesWholeAndLeavesNoTemporary) {
  test::TempDir dir;
  ASSERT_TRUE(Files::WriteDurable(dir.File("a.dat"), "old", dir.File("a.tmp")));
  ASSERT_TRUE(Files::WriteDurable(dir.File("a.dat"), "new bytes", dir.File("a.tmp")));
  EXPECT_EQ(dir.Read("a.dat"), "new bytes");
  EXPECT_FALSE(Files::Exists(dir.File("a.tmp")));
  // The parent folder does not exist, and the write fails rather than creating it.
  EXPECT_FALSE(Files::WriteDurable(dir.File("missing/dir/a.dat"), "x"));
}

TEST(FilesTest, ReadTakesOnlyRegularFilesWithinTheLimitAndNeverBlocks) {
  test::TempDir dir;
  dir.Write("small", "twelve bytes");
  // Opening a pipe for reading normally waits for a writer, so a careless read would hang here.
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);
  // An endless device behind a link: the kind of the target has to be checked, not that of the
  // link.
  std::filesystem::create_symlink("/dev/zero", dir.File("zero"));
  std::filesystem::create_symlink(dir.File("small"), dir.File("link"));
  struct Case { const char* name; size_t limit; std::optional<std::string> text; std::string why; };
  // The limit is inclusive: the text has 12 bytes, so 12 lets it through and 11 does not. On
  // success the reason stays empty.
  const Case cases[] = {
      {"small", 12, "twelve bytes", ""},
      {"link", 100, "twelve bytes", ""},  // a link to a regular file is read
      {"small", 11, std::nullopt, "larger than 11 bytes"},
      {"fifo", 100, std::nullopt, "not a regular file"},  // nobody writes to it: no wait either
      {"zero", 100, std::nullopt, "not a regular file"},
      {"missing", 100, std::nullopt, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_EQ(Files::Read(dir.File(c.name), c.limit, &why), c.text);
    EXPECT_EQ(why, c.why);
  }
}

TEST(JsonTest, DepthIsCheckedBeforeParsing) {
  nlohmann::json j;
  std::string why;
  EXPECT_TRUE(Json::Parse(R"({"a": [[1]], "s": "[[[[[["})", j, &why)) << why;
  // One object and two nested arrays make 3.
  EXPECT_EQ(Json::Depth(R"({"a": [[1]], "s": "[[[[[["})"), 3) << "brackets inside strings do not count";
  std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_FALSE(Json::Parse(deep, j, &why));
  // The reason names the full depth, so counting goes on to the deepest bracket even past the
  // limit.
  EXPECT_NE(why.find("200000"), std::string::npos) << why;
  // Shallow enough to pass the depth check, so here the parser itself refuses.
  EXPECT_FALSE(Json::Parse("{\"a\":", j, &why));
  EXPECT_EQ(why, "not valid JSON");
}

}  // namespace
}  // namespace fz
