// The balancing simulator over the real game: the shipped catalog keeps the promises its
// README makes on a small run (a few seeded players for one in-game day), and a designer's
// mistake stops a run before any player starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace fz {
namespace {

// The seed is fixed so that the bots play alike on each run and the verdict changes only with the
// catalog or the game. Changing a price in the catalog can therefore fail this test.
TEST(BalancePromises, TheShippedCatalogGivesMostPlayersAnEarlyEvolutionAndTheSecondSlotOnDayOne) {
#ifdef FUZZLET_SANITIZED_BUILD
  // GTEST_SKIP returns from the test, so the code below is still compiled in a sanitized build but
  // does not run.
  GTEST_SKIP() << "a day of bot players under the sanitizers takes minutes; the release run checks the catalog";
#endif
  test::TempDir dir;
  // The relative --out lands in the temporary folder because of the cd, and 2>&1 puts error
  // messages into r.out as well.
  test::ShellResult r = test::RunShell("cd '" + dir.path() + "' && " + std::string(FUZZLET_BALANCE_TOOL) +
                                       " --players 4 --days 1 --jobs 4 --seed 1 --out run --check-promises 2>&1");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("evolve within 15 minutes of play: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("kept"), std::string::npos) << r.out;
  // One promise printed as kept would satisfy the check above even if another were broken, so the
  // word BROKEN must be absent too.
  EXPECT_EQ(r.out.find("BROKEN"), std::string::npos) << r.out;
  // Player 4 is the last of the four, and its file name carries the number padded to three digits.
  EXPECT_TRUE(dir.Has("run/summary.csv") && dir.Has("run/balance.png") && dir.Has("run/players/player-004.csv"));
  EXPECT_FALSE(dir.Has("run/work")) << "the players' data folders go once the run is written";
}

TEST(BalanceTool, AMistakeStopsTheRunBeforeAnyPlayerStartsAndSaysWhat) {
  test::TempDir dir;
  // The first key is right and only the second is misspelt, so one good value does not let the
  // file through.
  dir.Write("o.json", "{\"fuzzlets.slot2UnlockPrice\": 40, \"spinner.timeToRefreshSpiner\": 10}");
  std::filesystem::create_directories(dir.File("mine"));
  dir.Write("mine/notes.txt", "a designer's own file");
  // The arguments go to the shell unquoted and are split at spaces, so no value in the table may
  // contain one.
  auto run = [&](const std::string& args) {
    return test::RunShell("cd '" + dir.path() + "' && " + std::string(FUZZLET_BALANCE_TOOL) + " " + args + " 2>&1");
  };
  struct Case { std::string args; std::string said; };
  // The last case counts on the ones before it: "run" has no run.json because each refused start
  // left it uncreated.
  const Case cases[] = {
      {"--players 2 --out run --catalog-override o.json",
       "fuzzlet_balance: catalog override " + dir.File("o.json") +
           ": 'spinner.timeToRefreshSpiner': catalog/spinner.json has no 'timeToRefreshSpiner'"},
      {"--players 2 --out run --catalog-override missing.json", "missing.json: it cannot be read"},
      {"--players 2 --out mine", "mine holds files that are not a run's: choose another --out"},
      {"--players 2 --out run --game ./nothing", "the game ./nothing cannot be run: give its binary with --game"},
      {"--players two", "--players needs a number of players from 1 to 10000, not 'two'"},
      {"--compare run other", "run is not a run's folder: it has no run.json"},
  };
  for (const Case& c : cases) {
    test::ShellResult r = run(c.args);
    // Code 2 marks a refused command line or input.
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_EQ(r.out.find("player 1 done"), std::string::npos) << c.args;
  }
  // The refusal of --out mine must also leave the folder's contents as they were.
  EXPECT_EQ(dir.Read("mine/notes.txt"), "a designer's own file");
  EXPECT_FALSE(dir.Has("run")) << "a refused run leaves nothing behind";
}

}  // namespace
}  // namespace fz
