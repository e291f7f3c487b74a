// Script set-up files stay inside the data directory, whatever the name says.
#include "app/DataDirFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

namespace fz {
namespace {

namespace fs = std::filesystem;

// One tree serves both halves: names that must work run first, then the refused ones, and the disk
// is checked at the end for anything that got out.
TEST(DataDirFilesTest, WritesAndRemovesInsideAndRefusesEveryWayOut) {
  test::TempDir tmp;
  fs::create_directories(tmp.File("data/sub"));
  fs::create_directories(tmp.File("outside"));
  fs::create_symlink(tmp.File("outside"), tmp.File("data/out"));
  // The link is made before its target exists, which symlinks allow; the target is written two
  // lines below.
  fs::create_symlink(tmp.File("outside/secret.txt"), tmp.File("data/secret.txt"));
  // This link leads back inside, so refusing every link would fail the test: what counts is where
  // a link ends.
  fs::create_symlink(tmp.File("data/sub"), tmp.File("data/alias"));
  tmp.Write("outside/secret.txt", "keep");
  DataDirFiles files(tmp.File("data"));

  std::string err;
  EXPECT_TRUE(files.Write("note.txt", "hello", &err)) << err;
  EXPECT_EQ(tmp.Read("data/note.txt"), "hello");
  EXPECT_TRUE(files.Write("new/deeper/a.json", "{}", &err)) << err;
  EXPECT_EQ(tmp.Read("data/new/deeper/a.json"), "{}");
  EXPECT_TRUE(files.Write("alias/b.txt", "via a link that stays inside", &err)) << err;
  EXPECT_EQ(tmp.Read("data/sub/b.txt"), "via a link that stays inside");
  EXPECT_TRUE(files.Remove("note.txt", &err)) << err;
  EXPECT_FALSE(fs::exists(tmp.File("data/note.txt")));
  // Removing a file that does not exist counts as success.
  EXPECT_TRUE(files.Remove("never-there.txt", &err)) << err;

  struct Case { const char* name; const char* why; };
  // Here why is only a piece of the expected message, and each name must be refused by Write and
  // Remove alike.
  const Case refused[] = {
      {"../escape.txt", "climbs out with .."},
      {"sub/../../escape.txt", "climbs out with .."},
      {"/tmp/escape.txt", "an absolute path"},
      {"out/escape.txt", "a link points out"},
      {"secret.txt", "a link points out"},
      {"", "is no file name"},
  };
  for (const Case& c : refused) {
    // Emptied before each call, so a message left by the previous one cannot satisfy the search.
    err.clear();
    EXPECT_FALSE(files.Write(c.name, "x", &err)) << c.name;
    EXPECT_NE(err.find(c.why), std::string::npos) << c.name << ": " << err;
    err.clear();
    EXPECT_FALSE(files.Remove(c.name, &err)) << c.name;
    EXPECT_NE(err.find(c.why), std::string::npos) << c.name << ": " << err;
  }
  // Both names with .. would land here: data/sub/../../escape.txt climbs two levels from sub.
  EXPECT_FALSE(fs::exists(tmp.File("escape.txt")));
  EXPECT_FALSE(fs::exists(tmp.File("outside/escape.txt")));
  EXPECT_EQ(tmp.Read("outside/secret.txt"), "keep");
  EXPECT_FALSE(files.Remove("sub", &err));
  EXPECT_NE(err.find("is a directory"), std::string::npos) << err;
}

}  // namespace
}  // namespace fz
