// The folder rules: the real tree keeps them, and each kind of broken rule is found and named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "IncludeRules.h"
#include "support/TempDir.h"

namespace fz {
namespace {

using tools::FolderRule;
using tools::IncludeRules;

// Puts one finding on each line, so a failed check prints them readably.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(IncludeRules, TheSourceTreeKeepsItsFoldersRules) {
  std::vector<std::string> problems = IncludeRules::Check(std::string(FUZZLET_SOURCE_DIR) + "/src");
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(IncludeRules, AMayUseLineReadsFoldersHeadersAndLibraries) {
  FolderRule rule;
  std::string error;
  ASSERT_TRUE(IncludeRules::ParseLine(" `engine/*`, platform, game/data/ModelType.h, and SDL2, fmt.", rule, &error))
      << error;
  EXPECT_EQ(rule.paths, (std::vector<std::string>{"engine", "platform", "game/data/ModelType.h"}));
  EXPECT_EQ(rule.libraries, (std::vector<std::string>{"SDL2", "fmt"}));

  FolderRule prose;
  // An entry with an explanation in it makes the whole parse fail, and the error quotes that
  // entry, so a README cannot loosen its rule with prose.
  EXPECT_FALSE(IncludeRules::ParseLine(" engine/core (for the camera). Never game code.", prose, &error));
  EXPECT_NE(error.find("engine/core (for the camera)"), std::string::npos) << error;
}

// A small tree: a layer "lib" with folders "a" and "b" (b may use a), and "top" over lib.
class IncludeRulesTree : public ::testing::Test {
 protected:
  // Every include here is allowed, so a finding in a later test comes from what that test changed.
  // The files also hold quiet cases: the standard header vector needs no entry, B.cpp includes its
  // own folder's header unlisted, and lib/b may name lib/a although lib's own line lists only fmt.
  void SetUp() override {
    Put("lib/README.md", "# lib\nMay use: fmt.\n");
    Put("lib/a/README.md", "# a\nMay use: fmt.\n");
    Put("lib/a/A.h", "#pragma once\n#include <vector>\n#include <fmt/format.h>\n");
    Put("lib/b/README.md", "# b\n\nMay use: lib/a.\n\nNever top.\n");
    Put("lib/b/B.cpp", "#include \"lib/b/B.h\"\n#include \"lib/a/A.h\"\n");
    Put("lib/b/B.h", "#pragma once\n");
    Put("top/README.md", "May use: lib/*, fmt.\n");
    Put("top/T.cpp", "#include \"lib/b/B.h\"\n#include <fmt/format.h>\n");
  }
  // Creates the parent folders first, so a case can add a file in a new folder such as lib/c.
  // Putting an existing name replaces its text, which the README cases rely on.
  void Put(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir.File(name)).parent_path());
    dir.Write(name, text);
  }
  std::vector<std::string> Check() { return IncludeRules::Check(dir.path()); }

  test::TempDir dir;
};

TEST_F(IncludeRulesTree, AKeptTreeHasNothingToSay) {
  std::vector<std::string> problems = Check();
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(IncludeRulesTree, EachBrokenRuleIsNamedWithItsFileAndLine) {
  struct Case {
    const char* what;
    const char* file;
    const char* text;
    // Must match a whole finding exactly. Other findings may stand beside it: when lib/a's line
    // becomes lib/b alone, A.h's include of fmt is no longer allowed either.
    const char* expected;  // a line of the findings
  };
  const Case cases[] = {
      {"a folder the line leaves out", "lib/a/A2.cpp", "// a\n#include \"lib/b/B.h\"\n",
       "src/lib/a/A2.cpp:2: includes \"lib/b/B.h\", which src/lib/a/README.md does not allow (May use: fmt.)"},
      {"a library the line leaves out", "lib/b/B2.cpp", "#include <SDL.h>\n",
       "src/lib/b/B2.cpp:1: includes <SDL.h>, which src/lib/b/README.md does not allow (May use: lib/a.)"},
      {"a lower layer using a higher one", "lib/a/A3.h", "#pragma once\n  #  include \"top/T.h\"\n",
       "src/lib/a/A3.h:2: includes \"top/T.h\", which src/lib/a/README.md does not allow (May use: fmt.)"},
      {"a folder allowing more than its layer", "lib/b/README.md", "May use: lib/a, top.\n",
       "src/lib/b/README.md: allows top, which src/lib/README.md does not (May use: fmt.)"},
      {"two folders allowing each other", "lib/a/README.md", "May use: lib/b.\n",
       "folders allow each other in a circle: lib/a -> lib/b -> lib/a"},
      {"no line", "lib/a/README.md", "# a\nUses what it likes.\n",
       "src/lib/a/README.md: has no line starting \"May use:\""},
      {"code without a README", "lib/c/C.cpp", "#include <vector>\n",
       "src/lib/c: holds code but no README.md with a \"May use:\" line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework calls this once per test, not once per case, so each turn rebuilds the tree by
    // hand; on the first turn it only writes the same files again.
    SetUp();
    Put(c.file, c.text);
    std::vector<std::string> problems = Check();
    EXPECT_NE(std::find(problems.begin(), problems.end(), std::string(c.expected)), problems.end())
        << Joined(problems);
    // SetUp rewrites only its own files, so an added one such as lib/a/A2.cpp would stay and bring
    // its finding into the next cases.
    std::filesystem::remove_all(dir.path() + "/lib");
    std::filesystem::remove_all(dir.path() + "/top");
  }
}

TEST_F(IncludeRulesTree, ASingleHeaderAllowsThatHeaderOnly) {
  // With fmt still listed, A.h stays allowed. Since lib/b allows lib/a, the single finding
  // expected below also shows that naming one header of lib/b does not count as a circle.
  Put("lib/a/README.md", "May use: lib/b/B.h, fmt.\n");
  Put("lib/a/A4.cpp", "#include \"lib/b/B.h\"\n#include \"lib/b/Other.h\"\n");
  std::vector<std::string> problems = Check();
  ASSERT_EQ(problems.size(), 1u) << Joined(problems);
  // A position of 0 means the finding starts with this text; the rest of its wording is left open.
  EXPECT_EQ(problems[0].rfind("src/lib/a/A4.cpp:2: includes \"lib/b/Other.h\"", 0), 0u) << problems[0];
}

}  // namespace
}  // namespace fz
