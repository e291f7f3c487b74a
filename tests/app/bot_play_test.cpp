// The player bot on the real game binary: a fresh player's first ten game minutes, seeded,
// through the story to the machine, where it catches a creature and feeds it; its timeline
// has a line for every game minute.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace fz {
namespace {

TEST(PlayerBotOnTheGame, AFreshPlayersFirstTenMinutesCatchAndFeedACreature) {
  test::TempDir dir;
  test::ShellResult r = test::RunShell("cd '" + dir.path() + "' && " + std::string(FUZZLET_BINARY) +
                                       " --headless --seed 3 --data-dir data --bot --bot-minutes 10"
                                       " --bot-log timeline.jsonl --dump-on-exit end.json --quiet");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("bot: 10.0 game minutes"), std::string::npos) << r.out;

  nlohmann::json end = nlohmann::json::parse(dir.Read("end.json"));
  EXPECT_EQ(end["scene"], "PlayScreen");
  int fed = 0;
  for (const auto& c : end["creatures"])
    if (c["level"].get<int>() > 1) ++fed;
  EXPECT_GE(fed, 1) << end["creatures"].dump();
  EXPECT_GT(end["claw"]["grabs"].get<int>(), 0);

  std::istringstream timeline(dir.Read("timeline.jsonl"));
  int minutes = 0;
  for (std::string line; std::getline(timeline, line);) {
    nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_EQ(j["minute"], ++minutes);
    for (const char* key : {"gold", "diamonds", "creatures", "stones", "evolutions", "battlesWon", "battlesLost",
                            "missionsClaimed", "tutorialStage", "slotsOpen", "formsOwned", "goldSpent", "diamondsSpent",
                            "clockSkippedSeconds"})
      EXPECT_TRUE(j.contains(key)) << key << " missing from " << line;
  }
  EXPECT_EQ(minutes, 10);
}

}  // namespace
}  // namespace fz
