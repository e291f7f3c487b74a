/*
 * Exercises a store of named values kept in a JSON file. Values set in memory reach the disk with
 * Flush, and a second store must Load the file to see them. Content that cannot be used as a whole
 * is moved to a numbered file beside it, whereas a single unusable entry is dropped and the rest
 * kept.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "support/TempDir.h"

namespace fz {
namespace {

TEST(SettingsStoreTest, ValuesSurviveAFlushAndAReload) {
  test::TempDir dir;
  SettingsStore a(dir.File("settings.json"));
  // Nothing has been written yet: a missing file counts as a successful load.
  ASSERT_TRUE(a.Load());
  a.SetInt("NUMOFLEVELPLAYED1", 3);
  a.SetFloat("volume", 0.25f);
  a.SetString("name", "Kit \"the\" cat\n");
  ASSERT_TRUE(a.Flush());

  SettingsStore b(dir.File("settings.json"));
  ASSERT_TRUE(b.Load());
  EXPECT_EQ(b.GetInt("NUMOFLEVELPLAYED1"), 3);
  EXPECT_FLOAT_EQ(b.GetFloat("volume"), 0.25f);
  EXPECT_EQ(b.GetString("name"), "Kit \"the\" cat\n");
  EXPECT_EQ(b.GetInt("missing", 7), 7);
  EXPECT_EQ(b.GetInt("name", 9), 9) << "a value of another kind reads as the fallback";
  EXPECT_FLOAT_EQ(b.GetFloat("NUMOFLEVELPLAYED1"), 3.0f) << "ints read as floats";
  EXPECT_FALSE(std::filesystem::exists(dir.File("settings.json.tmp")));
}

TEST(SettingsStoreTest, BrokenFilesGiveDefaultsAndAreSetAsideNotDestroyed) {
  struct Case { const char* name; std::string bytes; };
  // The junk needs its explicit length because it begins with a zero byte, which would otherwise
  // end the string at once.
  const Case cases[] = {
      {"not json", "{\"a\": 1,,"},
      {"not an object", "[1, 2, 3]"},
      {"nested too deep", std::string(5000, '[') + std::string(5000, ']')},
      {"binary junk", std::string("\x00\xff\x10", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    dir.Write("settings.json", c.bytes);
    std::vector<std::string> warnings;
    int id = Log::AddListener([&](LogLevel l, std::string_view t) {
      if (l == LogLevel::Warning) warnings.emplace_back(t);
    });
    SettingsStore s(dir.File("settings.json"));
    EXPECT_FALSE(s.Load());
    // The listener refers to the local vector, so it is removed before an ASSERT below can leave
    // the scope.
    Log::RemoveListener(id);
    // The first case does contain "a": 1, but nothing read before the error may be kept.
    EXPECT_EQ(s.GetInt("a", 5), 5);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("settings.json.broken-1"), std::string::npos) << warnings[0];
    EXPECT_EQ(dir.Read("settings.json.broken-1"), c.bytes);
    EXPECT_FALSE(std::filesystem::exists(dir.File("settings.json")));
  }
}

TEST(SettingsStoreTest, ASecondBrokenFileDoesNotOverwriteTheFirst) {
  test::TempDir dir;
  dir.Write("settings.json", "first");
  // Each load uses a fresh store, so the next free number has to come from the files already
  // there.
  SettingsStore(dir.File("settings.json")).Load();
  dir.Write("settings.json", "second");
  SettingsStore(dir.File("settings.json")).Load();
  EXPECT_EQ(dir.Read("settings.json.broken-1"), "first");
  EXPECT_EQ(dir.Read("settings.json.broken-2"), "second");
}

TEST(SettingsStoreTest, OddValuesAreSkippedWithAWarningAndTheRestKept) {
  test::TempDir dir;
  dir.Write("settings.json", R"({"ok": 4, "list": [1], "big": 99999999999, "n": null})");
  SettingsStore s(dir.File("settings.json"));
  EXPECT_TRUE(s.Load());
  EXPECT_EQ(s.GetInt("ok"), 4);
  EXPECT_FALSE(s.HasKey("list"));
  EXPECT_FALSE(s.HasKey("n"));
  // 99999999999 is beyond the 2147483647 a 32-bit int can hold.
  EXPECT_TRUE(s.HasKey("big"));  // kept as a float rather than wrapped
}

}  // namespace
}  // namespace fz
