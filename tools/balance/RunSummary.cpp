/*
 * Reduces the records of all players to what the charts and checks need: quantiles for each
 * minute, day boundaries, milestone statistics and mean spending. Of builds it in one pass after
 * another, taking each player's milestones from MilestonesOf and its quantiles from Quantile.
 * PromisesKept then judges the finished summary.
 */
#include "RunSummary.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace balance {

PlayerMilestones RunSummary::MilestonesOf(const PlayerRecord& p) {
  PlayerMilestones m;
  // The first mark of a milestone stands and later ones are ignored, so rows must be walked in
  // play order.
  auto mark = [&m](int i, double at, int day) {
    if (m.at[i] == MilestoneStats::kNever) {
      m.at[i] = at;
      m.day[i] = day;
    }
  };
  // Marked before the rows, so the finer time wins: 7.4 stays even if the first row with an
  // evolution is at minute 8.
  if (p.firstEvolution >= 0) mark(0, p.firstEvolution, p.firstEvolutionDay);
  for (const MinuteRow& r : p.rows) {
    if (r.evolutions > 0) mark(0, r.playMinute, r.day);
    if (r.slots >= 2) mark(1, r.playMinute, r.day);
    if (r.slots >= 3) mark(2, r.playMinute, r.day);
    if (r.battlesWon > 0) mark(3, r.playMinute, r.day);
  }
  return m;
}

double RunSummary::Quantile(std::vector<double> values, double q) {
  if (values.empty()) return MilestoneStats::kNever;
  std::sort(values.begin(), values.end());
  // Takes the nearest rank, so the result is one of the values and nothing is averaged with
  // kNever. Of 20 values, 0.1 picks the 2nd smallest; of 5, 0.5 picks the 3rd. The clamp covers a
  // q of 0.
  size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

RunSummary RunSummary::Of(const RunInfo& info, const std::vector<PlayerRecord>& players) {
  RunSummary s;
  s.info = info;
  size_t longest = 0;
  for (const PlayerRecord& p : players) {
    longest = std::max(longest, p.rows.size());
    if (!p.failure.empty()) ++s.failedPlayers;
  }
  // Minute by minute over the players that played that long.
  for (size_t i = 0; i < longest; ++i) {
    // A player with fewer rows drops out of the later minutes, so the quantiles there rest on
    // fewer players.
    std::vector<double> g, d, f;
    double minute = 0;
    for (const PlayerRecord& p : players)
      if (i < p.rows.size()) {
        g.push_back(static_cast<double>(p.rows[i].gold));
        d.push_back(static_cast<double>(p.rows[i].diamonds));
        f.push_back(p.rows[i].forms);
        minute = p.rows[i].playMinute;
      }
    s.minutes.push_back(minute);
    for (auto [band, values] : {std::pair{&s.gold, &g}, std::pair{&s.diamonds, &d}, std::pair{&s.forms, &f}}) {
      band->p10.push_back(Quantile(*values, 0.1));
      band->p50.push_back(Quantile(*values, 0.5));
      band->p90.push_back(Quantile(*values, 0.9));
    }
  }
  if (!players.empty()) {
    // The player with the most rows gives the day boundaries. max_element needs a list that is not
    // empty, hence the check above.
    const auto& rows = std::max_element(players.begin(), players.end(), [](const auto& a, const auto& b) {
                         return a.rows.size() < b.rows.size();
                       })->rows;
    // A day starts at the last minute of the day before it.
    for (size_t i = 1; i < rows.size(); ++i)
      if (rows[i].day != rows[i - 1].day) s.dayStarts.push_back(rows[i - 1].playMinute);
  }
  std::vector<double> at[kMilestones];
  for (const PlayerRecord& p : players) {
    PlayerMilestones m = MilestonesOf(p);
    for (int i = 0; i < kMilestones; ++i) {
      // Unreached milestones go in as well, so the quantiles are over all players, not just those
      // who got there.
      at[i].push_back(m.at[i]);
      if (m.at[i] != MilestoneStats::kNever) ++s.milestones[i].reached;
      if (m.day[i] == 0) ++s.milestones[i].reachedOnFirstDay;
    }
    if (m.at[0] <= kFirstEvolutionMinutes) ++s.firstEvolutionInTime;
  }
  for (int i = 0; i < kMilestones; ++i) {
    MilestoneStats& m = s.milestones[i];
    m.name = kMilestoneNames[i];
    m.players = static_cast<int>(players.size());
    m.p10 = Quantile(at[i], 0.1);
    m.p50 = Quantile(at[i], 0.5);
    m.p90 = Quantile(at[i], 0.9);
  }
  auto means = [&players](auto field) {
    std::map<std::string, double> total;
    for (const PlayerRecord& p : players)
      for (const auto& [place, amount] : p.*field) total[place] += static_cast<double>(amount);
    std::vector<std::pair<std::string, double>> out;
    // Divided by all players, including those who spent nothing there: 300 by one of three gives
    // 100. With no players the map is empty and nothing is divided.
    for (auto& [place, amount] : total) out.emplace_back(place, amount / static_cast<double>(players.size()));
    // Largest first, as the charts rely on; equal amounts stay in order of name.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return out;
  };
  s.goldSpent = means(&PlayerRecord::goldSpent);
  s.diamondsSpent = means(&PlayerRecord::diamondsSpent);
  return s;
}

// A run without players, or with one that failed, does not keep its promises whatever the counts
// say.
bool RunSummary::PromisesKept() const {
  int players = milestones[1].players;
  return players > 0 && failedPlayers == 0 && Most(firstEvolutionInTime, players) &&
         Most(milestones[1].reachedOnFirstDay, players);
}

}  // namespace balance
