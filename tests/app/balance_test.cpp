// The balancing simulator's pieces on small fixtures: its command line, when sessions start
// and with which seeds, the bot's timelines laid end to end, the milestones and promises
// over players, and a run's folder written and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BalanceOptions.h"
#include "PlayerTimeline.h"
#include "RunFiles.h"
#include "RunSummary.h"
#include "SessionPlan.h"
#include "support/TempDir.h"

namespace balance {
namespace {

// Each reason is matched as a substring of the message, so a short entry such as "--players needs"
// pins only the option's name, while the longer ones pin the range and the rejected text as well.
TEST(BalanceOptionsTest, BadLinesAreRefusedNamingTheOption) {
  struct Case { std::vector<std::string> args; const char* reason; };
  // Ten sessions of 90 minutes make 900 minutes, more than the 840 between 08:00 and 22:00, so two
  // options that are fine on their own are refused together. The "--out", "--days" row shows that
  // a word starting like an option is not taken as a value.
  const Case cases[] = {
      {{"--players", "0"}, "--players needs a number of players from 1 to 10000, not '0'"},
      {{"--players"}, "--players needs"},
      {{"--days", "seven"}, "--days needs a number of days from 1 to 365, not 'seven'"},
      {{"--sessions", "49"}, "--sessions needs"},
      {{"--session-minutes", "0.5"}, "--session-minutes needs a number of game minutes from 1 to 600, not '0.5'"},
      {{"--session-minutes", "nan"}, "--session-minutes needs"},
      {{"--jobs", "-1"}, "--jobs needs"},
      {{"--seed", "x"}, "--seed needs a whole number"},
      {{"--out", "--days"}, "--out needs a folder"},
      {{"--compare", "a"}, "--compare needs two run folders"},
      {{"--compare", "a", "b", "--draw", "c"}, "choose one"},
      {{"--sessions", "10", "--session-minutes", "90"}, "10 sessions of 90 minutes do not fit between 08:00 and 22:00"},
      {{"--fast"}, "unknown option '--fast'"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case keeps an earlier message from satisfying a later one.
    std::string err;
    EXPECT_FALSE(BalanceOptionsParser::Parse(c.args, &err)) << c.args[0];
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
  std::string err;
  // Each option gets a value of its own, so a value stored in the wrong field shows up in the
  // checks below.
  auto o = BalanceOptionsParser::Parse({"--players", "50", "--days", "7", "--sessions", "3", "--session-minutes", "12.5",
                                        "--seed", "9", "--jobs", "8", "--out", "runs/a", "--check-promises"},
                                       &err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->players, 50);
  EXPECT_EQ(o->days, 7);
  EXPECT_EQ(o->sessionsPerDay, 3);
  EXPECT_DOUBLE_EQ(o->sessionMinutes, 12.5);
  EXPECT_EQ(o->seed, 9u);
  EXPECT_EQ(o->jobs, 8);
  EXPECT_EQ(o->out, "runs/a");
  EXPECT_TRUE(o->checkPromises);
}

TEST(SessionPlanTest, SessionsSpreadOverTheWakingHoursAndNeverOverlap) {
  // Four sessions of 10 minutes: the first starts at 08:00 and the last at 21:50, which leaves
  // 49800 seconds to split into three steps of 16600, or 4:36:40. That is why the second session
  // of a day starts at 12:36:40 below.
  SessionPlan plan(4, 10);
  EXPECT_EQ(SessionPlan::ClockText(plan.PlannedStart(0, 0)), "2026-01-05T08:00:00");
  // The last one ends at bedtime.
  EXPECT_EQ(SessionPlan::ClockText(plan.PlannedStart(0, 3) + 600), "2026-01-05T22:00:00");
  // Days count from zero at 2026-01-05, so day 6 is the 11th, day 27 is the first of February and
  // day 361 is New Year's Day of 2027.
  EXPECT_EQ(SessionPlan::ClockText(plan.PlannedStart(6, 0)), "2026-01-11T08:00:00");
  // Across a month's and a year's end.
  EXPECT_EQ(SessionPlan::ClockText(plan.PlannedStart(27, 0)), "2026-02-01T08:00:00");
  EXPECT_EQ(SessionPlan::ClockText(plan.PlannedStart(361, 1)), "2027-01-01T12:36:40");
  // A session that ran long (the clock moved on for a refill) pushes the next one back.
  int64_t late = plan.PlannedStart(0, 1) + 3600;
  // The third argument is the earliest moment the clock allows: when it lies past the planned
  // start, the session begins kLeastGap after it; when it is 0, the plan stands.
  EXPECT_EQ(plan.Start(0, 1, late), late + SessionPlan::kLeastGap);
  EXPECT_EQ(plan.Start(0, 1, 0), plan.PlannedStart(0, 1));
  // A single session has no neighbour to be spaced from and starts at 08:00. Times are seconds
  // from midnight of day 0, so day 2 gives 172800 + 28800.
  EXPECT_EQ(SessionPlan(1, 8).PlannedStart(2, 0), 2 * 86400 + 8 * 3600);
  // Four times 210 minutes is exactly the 840 available and still fits; one minute more per
  // session makes 844 and does not. The check therefore leaves no room for kLeastGap between
  // sessions.
  EXPECT_TRUE(SessionPlan::Fits(4, 210));
  EXPECT_FALSE(SessionPlan::Fits(4, 211));
}

TEST(SessionPlanTest, SeedsRepeatForARunAndDifferBetweenPlayersAndSessions) {
  EXPECT_EQ(SessionPlan::SessionSeed(1, 2, 3), SessionPlan::SessionSeed(1, 2, 3));
  // Two runs of 20 players with 20 sessions each give 800 seeds; sorting puts equal ones side by
  // side, where adjacent_find sees them.
  std::vector<uint64_t> seen;
  for (uint64_t run : {1u, 2u})
    for (int player = 1; player <= 20; ++player)
      for (int s = 0; s < 20; ++s) seen.push_back(SessionPlan::SessionSeed(run, player, s));
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "two sessions share a seed";
  // Below 2^63 the seed also fits a signed 64-bit integer.
  EXPECT_LT(SessionPlan::SessionSeed(7, 1, 0), 1ull << 63) << "a seed reads as a positive number anywhere";
}

// Two sessions of two minutes as the bot writes them: each counts from zero again.
const char* kFirst =
    "{\"minute\":1,\"gold\":100,\"diamonds\":10,\"formsOwned\":2,\"slotsOpen\":1,\"evolutions\":0,\"battlesWon\":0,"
    "\"grabs\":5,\"goldSpent\":{},\"diamondsSpent\":{}}\n"
    "{\"minute\":2,\"gold\":60,\"diamonds\":25,\"formsOwned\":3,\"slotsOpen\":1,\"evolutions\":1,"
    "\"firstEvolutionMinute\":1.5,\"battlesWon\":1,\"grabs\":11,\"goldSpent\":{\"PopupResetMachine\":40},"
    "\"diamondsSpent\":{},\"clockSkippedSeconds\":300}\n";
// Spending is a running total within a session, so the 20 diamonds stand on both lines but count
// once. The clockSkippedSeconds key is left out here and adds nothing to the first session's 300.
const char* kSecond =
    "{\"minute\":1,\"gold\":80,\"diamonds\":5,\"formsOwned\":3,\"slotsOpen\":2,\"evolutions\":0,\"battlesWon\":0,"
    "\"grabs\":4,\"goldSpent\":{},\"diamondsSpent\":{\"PopupUnlockFuzzletSlot\":20}}\n"
    "{\"minute\":2,\"gold\":20,\"diamonds\":5,\"formsOwned\":4,\"slotsOpen\":2,\"evolutions\":2,"
    "\"firstEvolutionMinute\":0.5,\"battlesWon\":0,\"grabs\":9,\"goldSpent\":{\"PopupResetMachine\":60},"
    "\"diamondsSpent\":{\"PopupUnlockFuzzletSlot\":20}}\n";

// The timeline writes into p through a reference, so p is declared first and returned once both
// sessions are in. Sessions go in the order they were played, because each continues from the
// totals of the one before. The checks are EXPECT because ASSERT needs a function that returns
// void.
PlayerRecord TwoSessions() {
  PlayerRecord p;
  p.player = 1;
  PlayerTimeline t(p);
  std::string err;
  EXPECT_TRUE(t.AddSession(kFirst, 0, 0, 2, &err)) << err;
  // Read between the two calls, while the first session is still the latest one added.
  EXPECT_DOUBLE_EQ(t.lastSkippedSeconds(), 300);
  EXPECT_TRUE(t.AddSession(kSecond, 1, 0, 2, &err)) << err;
  return p;
}

TEST(PlayerTimelineTest, SessionsAreLaidEndToEndWithTheirCountsRunningOn) {
  PlayerRecord p = TwoSessions();
  // Two lines from each session; the assertion also guards the indexing below.
  ASSERT_EQ(p.rows.size(), 4u);
  // The second session's minute 1 follows the first session's two minutes, hence 3.
  EXPECT_DOUBLE_EQ(p.rows[2].playMinute, 3);
  EXPECT_EQ(p.rows[2].day, 1);
  // Counts add the first session's final value to the second's own: evolutions 1 + 2, battles won
  // 1 + 0, grabs 11 + 9.
  EXPECT_EQ(p.rows[3].evolutions, 3);
  EXPECT_EQ(p.rows[3].battlesWon, 1);
  EXPECT_EQ(p.rows[3].grabs, 20);
  // The second session has spent no gold in its first minute, so the row still shows the 40
  // carried over; its last row adds 60 and reaches 100.
  EXPECT_EQ(p.rows[2].goldSpent, 40);
  EXPECT_EQ(p.rows[3].goldSpent, 100);
  EXPECT_EQ(p.rows[3].diamondsSpent, 20);
  EXPECT_EQ(p.goldSpent.at("PopupResetMachine"), 100);
  EXPECT_EQ(p.diamondsSpent.at("PopupUnlockFuzzletSlot"), 20);
  // The first evolution where the bot saw it, not the second session's own first.
  EXPECT_DOUBLE_EQ(p.firstEvolution, 1.5);
  EXPECT_EQ(p.firstEvolutionDay, 0);
  EXPECT_DOUBLE_EQ(p.clockSkippedSeconds, 300);

  PlayerRecord bad;
  std::string err;
  EXPECT_FALSE(PlayerTimeline(bad).AddSession(std::string(kFirst) + "Save time = 0\n", 0, 0, 2, &err));
  EXPECT_EQ(err, "line 3 is not a timeline line of the bot");
}

// Builds a player with one row per pair of open slots and battles won, all on the given day. The
// number n is also the minute of the first evolution, so a player with fewer than n rows never
// evolves. The firstEvolution field stays at its default, which leaves the rows as the source for
// the summary.
PlayerRecord Player(int n, std::vector<std::pair<int, int>> slotsAndWinsByMinute, int day = 0) {
  PlayerRecord p;
  p.player = n;
  double minute = 0;
  for (auto [slots, wins] : slotsAndWinsByMinute) {
    MinuteRow r;
    r.day = day;
    r.playMinute = ++minute;
    r.slots = slots;
    r.battlesWon = wins;
    r.evolutions = minute >= n ? 1 : 0;  // player n evolves in minute n
    p.rows.push_back(r);
  }
  return p;
}

TEST(RunSummaryTest, MilestonesCountAPlayerThatNeverGotThereAsLaterThanAll) {
  // The quantile is a value from the list, not an interpolation: the rank is q times the count,
  // rounded up. Of four values, 0.5 picks the 2nd (2, not 2.5), 0.9 gives 3.6 and picks the 4th,
  // and 0.1 gives 0.4 and picks the 1st. The input need not be sorted.
  EXPECT_DOUBLE_EQ(RunSummary::Quantile({4, 1, 3, 2}, 0.5), 2);
  EXPECT_DOUBLE_EQ(RunSummary::Quantile({4, 1, 3, 2}, 0.9), 4);
  EXPECT_DOUBLE_EQ(RunSummary::Quantile({4, 1, 3, 2}, 0.1), 1);
  // kNever sorts after every real minute, so with two of three players missing the milestone the
  // median is kNever too. An empty list gives the same answer.
  EXPECT_EQ(RunSummary::Quantile({1, MilestoneStats::kNever, MilestoneStats::kNever}, 0.5), MilestoneStats::kNever);
  EXPECT_EQ(RunSummary::Quantile({}, 0.5), MilestoneStats::kNever);

  std::vector<PlayerRecord> players = {Player(1, {{1, 0}, {2, 0}, {3, 1}}), Player(2, {{1, 0}, {1, 1}, {2, 1}}),
                                       Player(3, {{1, 0}, {1, 0}, {1, 0}})};
  RunSummary s = RunSummary::Of(RunInfo{}, players);
  const MilestoneStats& second = s.milestones[1];
  EXPECT_EQ(second.name, "second slot");
  // The second slot opens at minute 2 for player 1, at minute 3 for player 2 and never for player
  // 3, so ranks 1, 2 and 3 give 2, 3 and kNever.
  EXPECT_EQ(second.reached, 2);
  EXPECT_DOUBLE_EQ(second.p10, 2);
  EXPECT_DOUBLE_EQ(second.p50, 3);
  EXPECT_EQ(second.p90, MilestoneStats::kNever);
  // Only player 1 gets to three slots. The next entry follows the first battle won, at minutes 3,
  // 2 and never, whose median is 3; entry 0 follows the first evolution, at minutes 1, 2 and 3.
  EXPECT_EQ(s.milestones[2].reached, 1);
  EXPECT_DOUBLE_EQ(s.milestones[3].p50, 3);
  EXPECT_DOUBLE_EQ(s.milestones[0].p90, 3);
  // One entry per minute of play, not one for each of the nine player rows.
  ASSERT_EQ(s.minutes.size(), 3u);
  EXPECT_EQ(s.firstEvolutionInTime, 3);
}

TEST(RunSummaryTest, ThePromisesHoldForMostPlayersOnly) {
  struct Case {
    std::vector<PlayerRecord> players;
    bool kept;
  };
  // Player 1 evolves in its first minute, so the number is repeated to leave the slot as the only
  // difference: two of three with the slot keep the promise, one of three breaks it. A run without
  // players keeps nothing.
  const Case cases[] = {
      {{Player(1, {{2, 0}}), Player(1, {{2, 0}}), Player(1, {{1, 0}})}, true},
      {{Player(1, {{2, 0}}), Player(1, {{1, 0}}), Player(1, {{1, 0}})}, false},  // one of three has its slot
      {{Player(20, {{2, 0}}), Player(20, {{2, 0}})}, false},                    // nobody evolves in 15 minutes
      {{Player(1, {{2, 0}}, 1), Player(1, {{2, 0}}, 1)}, false},                // the slot comes on day 2
      {{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(RunSummary::Of(RunInfo{}, c.players).PromisesKept(), c.kept) << c.players.size();
  // This player has its evolution and its slot in time, so the failure text alone turns the
  // answer.
  std::vector<PlayerRecord> failed = {Player(1, {{2, 0}})};
  failed[0].failure = "day 1 session 1: the game exited with 1";
  EXPECT_FALSE(RunSummary::Of(RunInfo{}, failed).PromisesKept()) << "a run with a failed player proves nothing";
}

TEST(RunFilesTest, ARunsFolderReadsBackAsItWasWritten) {
  fz::test::TempDir dir;
  RunInfo info;
  info.players = 2;
  info.days = 2;
  info.sessionsPerDay = 1;
  info.sessionMinutes = 2;
  info.seed = 5;
  // The comma here, and the comma and line break in the failure below, would split a cell or a row
  // if they were written raw into a CSV file.
  info.label = "slot, cheaper";
  std::vector<PlayerRecord> players = {TwoSessions(), Player(2, {{1, 0}, {3, 2}})};
  players[1].failure = "day 1, session 2: stopped\nanswering";
  std::string err;
  ASSERT_TRUE(RunFiles::Write(dir.path() + "/run", info, players, &err)) << err;
  RunInfo back;
  std::vector<PlayerRecord> read;
  ASSERT_TRUE(RunFiles::Read(dir.path() + "/run", &back, &read, &err)) << err;
  EXPECT_EQ(back.label, "slot, cheaper");
  EXPECT_EQ(back.seed, 5u);
  ASSERT_EQ(read.size(), 2u);
  // Comparing the CSV texts checks each written column at the precision the files keep.
  EXPECT_EQ(RunFiles::PlayerCsv(read[0]), RunFiles::PlayerCsv(players[0]));
  EXPECT_EQ(RunFiles::PlayerCsv(read[1]), RunFiles::PlayerCsv(players[1]));
  EXPECT_EQ(RunFiles::SummaryCsv(read), RunFiles::SummaryCsv(players)) << "milestones, spending and the failure";
  EXPECT_EQ(read[0].goldSpent.at("PopupResetMachine"), 100);
  EXPECT_FALSE(read[1].failure.empty());

  dir.Write("run/players/player-002.csv", dir.Read("run/players/player-002.csv") + "1,1,3.00,5\n");
  EXPECT_FALSE(RunFiles::Read(dir.path() + "/run", &back, &read, &err));
  EXPECT_NE(err.find("player-002.csv line 4 has 4 cells, not 13"), std::string::npos) << err;
  EXPECT_FALSE(RunFiles::Read(dir.path() + "/nothing", &back, &read, &err));
  EXPECT_NE(err.find("is not a run's folder"), std::string::npos) << err;
}

}  // namespace
}  // namespace balance
