/*
 * Lays out a finished RunSummary as plain text, for one run or for two side by side. Of and
 * Compare both begin with Header and build their lines from the same helpers, so a figure reads
 * alike in either text. Nothing is worked out here beyond totals, shares and rates; medians, bands
 * and milestone counts come ready in the summary. The functions keep no state and return the text
 * for the caller to print or store.
 */
#include "SummaryText.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace balance {

namespace {
// Takes plain printf values, so strings must be passed with c_str(); a result longer than 511
// characters is cut there.
std::string Format(const char* pattern, auto... values) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

// Adds up first, since each share needs the total, then lists the items in the order given: 300
// and 100 come out as "400: " and then shares of 75 % and 25 %.
std::string Spending(const std::vector<std::pair<std::string, double>>& items) {
  double total = 0;
  for (const auto& [place, amount] : items) total += amount;
  // Also keeps the division by total below from meeting zero.
  if (total <= 0) return "nothing";
  std::string out;
  for (const auto& [place, amount] : items)
    out += (out.empty() ? "" : ", ") + SummaryText::PlaceName(place) + Format(" %.0f (%.0f %%)", amount, 100 * amount / total);
  return Format("%.0f: ", total) + out;
}

// Reads the last minute of the band, for example "120 (80-200)". Only p50 is tested for being
// empty, so the three lists must be of one length.
std::string EndOf(const Band& b) {
  if (b.p50.empty()) return "-";
  return Format("%.0f (%.0f-%.0f)", b.p50.back(), b.p10.back(), b.p90.back());
}

std::string Header(const RunSummary& s) {
  const RunInfo& i = s.info;
  // What was planned for a player, not what was played: 2 days of 4 sessions of 8 minutes give 64,
  // even for one who stopped early.
  double playMinutes = i.days * i.sessionsPerDay * i.sessionMinutes;
  std::string out = Format("Fuzzlet balance run \"%s\": %d players x %d %s, %d sessions a day of %g game minutes "
                           "(%.0f play minutes each), seed %llu\n",
                           i.label.c_str(), i.players, i.days, i.days == 1 ? "day" : "days", i.sessionsPerDay,
                           i.sessionMinutes, playMinutes, i.seed);
  // Without a measured time there is no rate to give, and the division would be by zero. For 10
  // players over 2 days in 120 seconds it says 10.0 player-days a wall minute.
  if (i.wallSeconds > 0)
    out += Format("played %d games at a time in %.1f wall minutes: %.1f player-days a wall minute\n", i.jobs,
                  i.wallSeconds / 60, i.players * i.days / (i.wallSeconds / 60));
  if (s.failedPlayers) out += Format("%d players stopped early (see summary.csv, column failure)\n", s.failedPlayers);
  return out;
}
}  // namespace

std::string SummaryText::PlaceName(const std::string& place) {
  static const std::map<std::string, std::string> names = {
      {"PopupResetMachine", "machine refills"}, {"PopupUnlockFuzzletSlot", "slots"},
      {"PopupBagShopStone", "stone shop"},      {"PopupShop", "coin shop"},
      {"PopupCharacter", "characters"},         {"PopupBoost", "boosts"},
      {"PopupBattle", "battles"},               {"PopupNoticeWithPrice", "priced offers"},
      {"PopupEvolve", "heals"},                 {"PopupSelectFuzzletToBattle", "heals"},
      {"PlayScreen", "play screen"},            {"guide", "tutorial"}};
  auto it = names.find(place);
  // A place missing from the table shows under its raw name, so new spending is still listed.
  return it == names.end() ? place : it->second;
}

std::string SummaryText::Minutes(double m) {
  // Must come before the casts below, because infinity has no int value.
  if (m == MilestoneStats::kNever) return "never";
  // Both parts are cut, not rounded: 125.5 minutes gives 2 and 5, so "2h05".
  if (m >= 120) return Format("%dh%02d", static_cast<int>(m / 60), static_cast<int>(std::fmod(m, 60)));
  return Format("%.1f", m);
}

std::string SummaryText::Of(const RunSummary& s) {
  std::string out = Header(s) + "\n";
  out += "milestone          reached  on day 1   median   10 % - 90 %   (play minutes)\n";
  for (const MilestoneStats& m : s.milestones)
    out += Format("%-18s %3d/%-3d  %3d       %-8s %s - %s\n", m.name.c_str(), m.reached, m.players, m.reachedOnFirstDay,
                  Minutes(m.p50).c_str(), Minutes(m.p10).c_str(), Minutes(m.p90).c_str());
  out += "\nat the end, median (10-90 %): gold " + EndOf(s.gold) + ", diamonds " + EndOf(s.diamonds) + ", forms met " +
         EndOf(s.forms) + "\n";
  out += "gold spent a player: " + Spending(s.goldSpent) + "\n";
  out += "diamonds spent a player: " + Spending(s.diamondsSpent) + "\n\n";
  // Entry 1 is the second slot, following kMilestoneNames; its player count serves as the base for
  // both promises.
  int n = s.milestones[1].players;
  // Most asks for more than half, so 5 of 10 reads BROKEN and 6 of 10 reads kept.
  out += Format("promise: most players evolve within %.0f minutes of play: %d/%d, %s\n",
                RunSummary::kFirstEvolutionMinutes, s.firstEvolutionInTime, n,
                RunSummary::Most(s.firstEvolutionInTime, n) ? "kept" : "BROKEN");
  out += Format("promise: most players have the second slot on the first day: %d/%d, %s\n", s.milestones[1].reachedOnFirstDay, n,
                RunSummary::Most(s.milestones[1].reachedOnFirstDay, n) ? "kept" : "BROKEN");
  return out;
}

std::string SummaryText::Compare(const RunSummary& a, const RunSummary& b) {
  std::string out = "A: " + Header(a) + "B: " + Header(b) + "\n";
  out += Format("%-18s %-26s %-26s\n", "milestone", ("A \"" + a.info.label + "\"").c_str(), ("B \"" + b.info.label + "\"").c_str());
  // Rows are paired by index, and the name is taken from a, so both summaries must hold their
  // milestones in the same order.
  for (int i = 0; i < RunSummary::kMilestones; ++i) {
    // Gives the median, the band and the count in one cell, such as "12.5 (8.0-20.0) 9/10".
    auto cell = [](const MilestoneStats& m) {
      return Format("%s (%s-%s) %d/%d", Minutes(m.p50).c_str(), Minutes(m.p10).c_str(), Minutes(m.p90).c_str(), m.reached,
                    m.players);
    };
    out += Format("%-18s %-26s %-26s\n", a.milestones[i].name.c_str(), cell(a.milestones[i]).c_str(),
                  cell(b.milestones[i]).c_str());
  }
  out += "\nat the end, gold:     A " + EndOf(a.gold) + "   B " + EndOf(b.gold) + "\n";
  out += "at the end, diamonds: A " + EndOf(a.diamonds) + "   B " + EndOf(b.diamonds) + "\n";
  out += "at the end, forms:    A " + EndOf(a.forms) + "   B " + EndOf(b.forms) + "\n";
  out += "gold spent:     A " + Spending(a.goldSpent) + "\n                B " + Spending(b.goldSpent) + "\n";
  out += "diamonds spent: A " + Spending(a.diamondsSpent) + "\n                B " + Spending(b.diamondsSpent) + "\n";
  return out;
}

}  // namespace balance
