// The shipped catalog keeps the promises its README makes, on a small run of the balancing
// simulator over the real game: a few seeded players for one in-game day.
#include <gtest/gtest.h>

#include <string>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace fz {
namespace {

TEST(BalancePromises, TheShippedCatalogGivesMostPlayersAnEarlyEvolutionAndTheSecondSlotOnDayOne) {
#ifdef FUZZLET_SANITIZED_BUILD
  GTEST_SKIP() << "a day of bot players under the sanitizers takes minutes; the release run checks the catalog";
#endif
  test::TempDir dir;
  test::ShellResult r = test::RunShell("cd '" + dir.path() + "' && " + std::string(FUZZLET_BALANCE_TOOL) +
                                       " --players 4 --days 1 --jobs 4 --seed 1 --out run --check-promises 2>&1");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("evolve within 15 minutes of play: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("kept"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("BROKEN"), std::string::npos) << r.out;
  EXPECT_TRUE(dir.Has("run/summary.csv") && dir.Has("run/balance.png") && dir.Has("run/players/player-004.csv"));
  EXPECT_FALSE(dir.Has("run/work")) << "the players' data folders go once the run is written";
}

}  // namespace
}  // namespace fz
