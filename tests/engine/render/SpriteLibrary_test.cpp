// Reading the art index: good entries, bad ones named and skipped, and the quiet and warning
// lookups.
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace fz {
namespace {

// The panel entry leaves out pivot and ppu, so it must come back with the centre (0.5, 0.5) and
// 100. The fuzzlet entry gives both, and has no border, so it does not count as sliced.
TEST(SpriteLibrary, ReadsEntriesWithTheirDefaults) {
  SpriteLibrary lib;
  std::string error;
  ASSERT_TRUE(lib.Parse(R"({"atlases": ["a.png", "b.png"], "sprites": {
      "ui/panel": {"atlas": 1, "x": 4, "y": 8, "w": 128, "h": 96, "border": [40, 30, 20, 10]},
      "fuzzlet/1": {"atlas": 0, "x": 0, "y": 0, "w": 512, "h": 512, "pivot": [0.5, 0], "ppu": 200}}})",
                        "/art", &error))
      << error;
  ASSERT_EQ(lib.size(), 2u);
  const SpriteDef* p = lib.Find("ui/panel");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->atlas, 1);
  EXPECT_TRUE(p->sliced());
  EXPECT_FLOAT_EQ(p->border[1], 30);  // bottom
  EXPECT_FLOAT_EQ(p->ppu, 100);
  EXPECT_EQ(p->pivot, (Vec2{0.5f, 0.5f}));
  const SpriteDef* f = lib.Find("fuzzlet/1");
  EXPECT_FALSE(f->sliced());
  EXPECT_EQ(f->pivot, (Vec2{0.5f, 0}));
  EXPECT_FLOAT_EQ(f->ppu, 200);
  // Paths come back joined to the directory given to Parse, not as written in the index.
  EXPECT_EQ(lib.atlasPaths()[1], "/art/b.png");
}

TEST(SpriteLibrary, NamesAndSkipsBadEntries) {
  struct Case {
    const char* entry;
    // A piece of the reason that the error must contain. In the border case, 5 on one side and 5
    // on the other make 10, more than the width of 8.
    const char* says;
  } cases[] = {
      {R"({"atlas": 3, "x": 0, "y": 0, "w": 8, "h": 8})", "atlas 3"},
      {R"({"atlas": 0, "x": 0, "y": 0, "w": 0, "h": 8})", "empty"},
      {R"({"atlas": 0, "x": 0, "y": 0, "h": 8})", "no w"},
      {R"({"atlas": 0, "x": 0, "y": 0, "w": 8, "h": 8, "border": [5, 0, 5, 0]})", "wider"},
      {R"({"atlas": 0, "x": 0, "y": 0, "w": 8, "h": 8, "pivot": "middle"})", "pivot"},
  };
  for (auto& c : cases) {
    SpriteLibrary lib;
    std::string error;
    std::string json =
        std::string(
            R"({"atlases": ["a.png"], "sprites": {"good": {"atlas": 0, "x": 0, "y": 0, "w": 8, "h": 8}, "bad": )") +
        c.entry + "}}";
    // One bad entry makes Parse return false, yet the good one beside it stays loaded. A false
    // result therefore does not mean an empty library.
    EXPECT_FALSE(lib.Parse(json, "/art", &error)) << c.entry;
    EXPECT_NE(error.find("'bad'"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(lib.Find("good"), nullptr);
    EXPECT_EQ(lib.Find("bad"), nullptr);
  }
}

TEST(SpriteLibrary, ABrokenOrMissingIndexLeavesItEmptyWithAReason) {
  SpriteLibrary lib;
  // Put in first so that a size of 0 after the failed Parse shows that earlier sprites are
  // dropped, not kept.
  lib.Add({"old", 0, 0, 0, 1, 1});
  std::string error;
  EXPECT_FALSE(lib.Parse("{\"atlases\": [", "/art", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(lib.size(), 0u);
  EXPECT_FALSE(lib.Load("/no/such/dir", &error));
  EXPECT_NE(error.find("/no/such/dir/index.json"), std::string::npos);
}

TEST(SpriteLibrary, AMissingNameWarnsOnceAndFindStaysQuiet) {
  SpriteLibrary lib;
  int warnings = 0;
  // The comparison adds 1 for a warning and 0 for other levels. The listener holds a reference to
  // a local, so it has to be removed before the test returns.
  int id = Log::AddListener([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
  EXPECT_EQ(lib.Find("icon/none"), nullptr);
  // Two calls with the same name give one warning and the new name gives a second, hence 2. The
  // Find before them adds none.
  EXPECT_EQ(lib.Get("icon/none"), nullptr);
  EXPECT_EQ(lib.Get("icon/none"), nullptr);
  EXPECT_EQ(lib.Get("icon/other"), nullptr);
  Log::RemoveListener(id);
  EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace fz
