/*
 * Turns the JSON lines of one session into rows of a player's record. Each row is the line's own
 * counters added to sums carried from the sessions before; after the last line, that line's totals
 * are folded into those sums. Sessions have to be added in play order, to one object per player,
 * because a call continues from the state the previous one left.
 */
#include "PlayerTimeline.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace balance {

namespace {
// Anything but an object counts as 0, and amounts that are not integers are left out.
long long Sum(const nlohmann::json& byPlace) {
  long long total = 0;
  if (byPlace.is_object())
    for (const auto& [place, amount] : byPlace.items())
      if (amount.is_number_integer()) total += amount.get<long long>();
  return total;
}

void AddTo(std::map<std::string, long long>& totals, const nlohmann::json& byPlace) {
  if (byPlace.is_object())
    for (const auto& [place, amount] : byPlace.items())
      if (amount.is_number_integer()) totals[place] += amount.get<long long>();
}
}  // namespace

bool PlayerTimeline::AddSession(const std::string& text, int day, int session, double minutes, std::string* error) {
  std::istringstream in(text);
  // Taken before the loop, as the record's maps change after it: with 300 spent earlier, a line
  // that reports 50 gives a row of 350.
  long long goldBefore = 0, diamondsBefore = 0;
  for (const auto& [place, amount] : record_.goldSpent) goldBefore += amount;
  for (const auto& [place, amount] : record_.diamondsSpent) diamondsBefore += amount;
  nlohmann::json last;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty()) continue;
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("minute") || !j["minute"].is_number()) {
      if (error) *error = "line " + std::to_string(lineNumber) + " is not a timeline line of the bot";
      return false;
    }
    MinuteRow r;
    r.day = day;
    r.session = session;
    r.playMinute = offset_ + j["minute"].get<double>();
    r.gold = j.value("gold", 0LL);
    r.diamonds = j.value("diamonds", 0LL);
    r.forms = j.value("formsOwned", 0);
    r.slots = j.value("slotsOpen", 0);
    r.evolutions = evolutions_ + j.value("evolutions", 0);
    r.battlesWon = battlesWon_ + j.value("battlesWon", 0);
    r.battlesLost = battlesLost_ + j.value("battlesLost", 0);
    r.grabs = grabs_ + j.value("grabs", 0LL);
    r.goldSpent = goldBefore + Sum(j.value("goldSpent", nlohmann::json::object()));
    r.diamondsSpent = diamondsBefore + Sum(j.value("diamondsSpent", nlohmann::json::object()));
    // The first report wins; after it the value is no longer negative.
    if (record_.firstEvolution < 0 && j.contains("firstEvolutionMinute") && j["firstEvolutionMinute"].is_number()) {
      record_.firstEvolution = offset_ + j["firstEvolutionMinute"].get<double>();
      record_.firstEvolutionDay = day;
    }
    record_.rows.push_back(r);
    // Counters run on within a session, so its last line alone holds the totals to carry.
    last = std::move(j);
  }
  if (last.is_object()) {
    evolutions_ += last.value("evolutions", 0);
    battlesWon_ += last.value("battlesWon", 0);
    battlesLost_ += last.value("battlesLost", 0);
    grabs_ += last.value("grabs", 0LL);
    AddTo(record_.goldSpent, last.value("goldSpent", nlohmann::json::object()));
    AddTo(record_.diamondsSpent, last.value("diamondsSpent", nlohmann::json::object()));
    lastSkipped_ = last.value("clockSkippedSeconds", 0.0);
    record_.clockSkippedSeconds += lastSkipped_;
  } else {
    lastSkipped_ = 0;
  }
  // Moves on by the given length, not by the last line: after 20 minutes, minute 3 of the next
  // session becomes 23.
  offset_ += minutes;
  return true;
}

}  // namespace balance
