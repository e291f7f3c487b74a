// A scripted run is a replay: the same script and seed give the same state, twice in one
// process. The first minutes of play (hatching, catching, feeding, the replace step) go
// through the machine's shuffles, the bus and the player data, all of which the second run
// must meet as a fresh process would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace fz {
namespace {

TEST(ScriptReplay, TheSameScriptAndSeedGiveTheSameStateDumpTwice) {
  test::TempDir dir;
  setenv("FUZZLET_ASSETS", FUZZLET_ASSET_DIR, 1);
  // The e2e script without its screenshots, which name files relative to where it runs.
  auto source = Files::Read(FUZZLET_SOURCE_DIR "/tests/e2e/first_minutes_catch_and_feed.fzs");
  ASSERT_TRUE(source);
  std::istringstream in(*source);
  std::string script, line;
  while (std::getline(in, line))
    if (!line.starts_with("screenshot")) script += line + "\n";
  dir.Write("play.fzs", script);

  auto run = [&](const std::string& name) {
    std::string error;
    auto options = CommandLine::Parse({"--headless", "--seed", "1", "--data-dir", dir / name, "--script",
                                       dir / "play.fzs", "--dump-on-exit", dir / (name + ".json")},
                                      &error);
    EXPECT_TRUE(options) << error;
    if (!options) return std::string();
    EXPECT_EQ(App::Run(*options), 0) << name;
    Log::Reset();
    return dir.Read(name + ".json");
  };
  std::string first = run("first"), second = run("second");
  ASSERT_NE(first.find("\"prizes\""), std::string::npos) << first.substr(0, 200);
  if (first == second) return;
  std::istringstream a(first), b(second);
  std::string la, lb;
  for (int n = 1; std::getline(a, la) && std::getline(b, lb); ++n)
    if (la != lb) {
      ADD_FAILURE() << "the dumps differ first at line " << n << ":\n  " << la << "\n  " << lb;
      return;
    }
  ADD_FAILURE() << "one dump is longer than the other";
}

}  // namespace
}  // namespace fz
