#pragma once
// A run over many players boiled down to what a designer looks at: gold, diamonds and forms
// met over play time (the median and the 10-90 % band over the players, minute by minute),
// when the milestones came (median and band over all players, a player that never got there
// counting as later than any that did), and where the gold and diamonds went.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "PlayerRecord.h"

namespace balance {

// How a run was made: enough to label its pictures and to run it again.
struct RunInfo {
  int players = 0, days = 0, sessionsPerDay = 0;
  double sessionMinutes = 0;
  unsigned long long seed = 0;
  int jobs = 0;
  double wallSeconds = 0;
  std::string catalogOverride;  // the file's text, empty for the shipped catalog
  std::string label;            // a short name for pictures ("shipped", or the override's keys)
};

struct Band {
  std::vector<double> p10, p50, p90;  // one value per entry of RunSummary::minutes
};

struct MilestoneStats {
  std::string name;
  int reached = 0, players = 0;
  int reachedOnFirstDay = 0;
  double p10 = kNever, p50 = kNever, p90 = kNever;  // play minutes
  static constexpr double kNever = std::numeric_limits<double>::infinity();
};

// When each milestone came for one player (play minutes, and the day), kNever when not.
struct PlayerMilestones {
  double at[4] = {MilestoneStats::kNever, MilestoneStats::kNever, MilestoneStats::kNever, MilestoneStats::kNever};
  int day[4] = {-1, -1, -1, -1};
};

class RunSummary {
 public:
  static constexpr int kMilestones = 4;
  static constexpr const char* kMilestoneNames[kMilestones] = {"first evolution", "second slot", "third slot",
                                                              "first battle won"};
  // Promises the catalog makes, checked over the run.
  static constexpr double kFirstEvolutionMinutes = 15;

  static PlayerMilestones MilestonesOf(const PlayerRecord& player);
  // The q-quantile by nearest rank (q in 0..1) of values; kNever when it falls on one.
  static double Quantile(std::vector<double> values, double q);
  static RunSummary Of(const RunInfo& info, const std::vector<PlayerRecord>& players);

  RunInfo info;
  std::vector<double> minutes;  // play minutes, 1 .. the longest player's
  Band gold, diamonds, forms;
  std::vector<double> dayStarts;  // play minutes at which days 2, 3 ... begin
  MilestoneStats milestones[kMilestones];
  // Mean spent per player, by where, most first.
  std::vector<std::pair<std::string, double>> goldSpent, diamondsSpent;
  int failedPlayers = 0;
  // The promises: most players evolve within the first 15 minutes of play, and most have
  // their second slot on the first day.
  int firstEvolutionInTime = 0;
  bool PromisesKept() const;
  // More than half.
  static bool Most(int count, int players) { return count * 2 > players; }
};

}  // namespace balance
