/*
 * Converts player records and run details to CSV and JSON text, and reads a folder of them back
 * into the same structures. Write makes the folder, then the player files, the summary and
 * run.json; Read starts from run.json and opens a player file for each row of the summary. The two
 * sides are tied by column position, so a change to a column has to be made in both. Days and
 * sessions count from 1 in the files and from 0 in memory.
 */
#include "RunFiles.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace balance {

namespace {
namespace fs = std::filesystem;

// Thirteen names, in the order of PlayerCsv's format and of the indexes in Read. Read compares the
// line exactly, so changing it makes folders written before unreadable.
constexpr const char* kPlayerHeader =
    "day,session,play_minute,gold,diamonds,forms,slots,evolutions,battles_won,battles_lost,grabs,gold_spent,"
    "diamonds_spent";

// A milestone not reached, or a negative time, becomes an empty cell rather than a number; Read
// turns an empty first evolution back into -1.
std::string Number(double v) {
  if (v == MilestoneStats::kNever || v < 0) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Splits at each comma, with no quoting, which is why the writers keep commas out of their texts.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) out.push_back(cell);
  // getline yields nothing after a closing comma, so "a,b," would give two cells. The third is
  // added here; a summary row ends like that when the failure is empty and no spending columns
  // follow.
  if (!line.empty() && line.back() == ',') out.emplace_back();
  return out;
}

// False only when the file cannot be opened, and then text is left as it was; an empty file gives
// an empty text.
bool ReadFile(const std::string& file, std::string* text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

// Where money went: names in the game's popups are plain words, never commas; anything
// else is kept out of the file's columns.
std::string Column(const std::string& prefix, const std::string& place) {
  std::string c = prefix;
  for (char ch : place) c += (ch == ',' || ch == '\n' || ch == '"') ? '_' : ch;
  return c;
}
}  // namespace

std::string RunFiles::PlayerCsv(const PlayerRecord& p) {
  std::string out = std::string(kPlayerHeader) + "\n";
  char line[256];
  for (const MinuteRow& r : p.rows) {
    std::snprintf(line, sizeof line, "%d,%d,%.2f,%lld,%lld,%d,%d,%d,%d,%d,%lld,%lld,%lld\n", r.day + 1, r.session + 1,
                  r.playMinute, r.gold, r.diamonds, r.forms, r.slots, r.evolutions, r.battlesWon, r.battlesLost, r.grabs,
                  r.goldSpent, r.diamondsSpent);
    out += line;
  }
  return out;
}

std::string RunFiles::SummaryCsv(const std::vector<PlayerRecord>& players) {
  // The places of all players are gathered first, so that every row has the same columns; a player
  // who spent nothing at a place gets 0 there. The sets also fix the column order, by name.
  std::set<std::string> goldPlaces, diamondPlaces;
  for (const PlayerRecord& p : players) {
    for (const auto& [place, amount] : p.goldSpent) goldPlaces.insert(place);
    for (const auto& [place, amount] : p.diamondsSpent) diamondPlaces.insert(place);
  }
  // Eighteen fixed columns, which Read addresses by index: the failure is number 17 counted from
  // 0, and spending starts at 18.
  std::string out =
      "player,seed,first_evolution_min,second_slot_min,third_slot_min,first_battle_won_min,first_evolution_day,"
      "second_slot_day,third_slot_day,first_battle_won_day,play_minutes,gold,diamonds,forms,evolutions,battles_won,"
      "clock_skipped_min,failure";
  for (const auto& place : goldPlaces) out += "," + Column("gold_spent:", place);
  for (const auto& place : diamondPlaces) out += "," + Column("diamonds_spent:", place);
  out += "\n";
  for (const PlayerRecord& p : players) {
    PlayerMilestones m = RunSummary::MilestonesOf(p);
    // A player without rows ends with the zeros of an empty row.
    MinuteRow end = p.rows.empty() ? MinuteRow{} : p.rows.back();
    std::string failure = p.failure;
    // Blanked so that the reason stays one cell on one line.
    for (char& ch : failure)
      if (ch == ',' || ch == '\n' || ch == '"') ch = ' ';
    out += std::to_string(p.player) + "," + std::to_string(p.seed);
    // The exact first evolution where the bot saw it.
    out += "," + Number(p.firstEvolution >= 0 ? p.firstEvolution : m.at[0]);
    for (int i = 1; i < 4; ++i) out += "," + Number(m.at[i]);
    // An unreached milestone leaves its day empty; day 0 is written as 1.
    for (int i = 0; i < 4; ++i) out += "," + (m.day[i] < 0 ? std::string() : std::to_string(m.day[i] + 1));
    // The skipped time is stored in minutes, so 90 seconds become 1.50; Read multiplies by 60
    // again.
    out += "," + Number(end.playMinute) + "," + std::to_string(end.gold) + "," + std::to_string(end.diamonds) + "," +
           std::to_string(end.forms) + "," + std::to_string(end.evolutions) + "," + std::to_string(end.battlesWon) + "," +
           Number(p.clockSkippedSeconds / 60) + "," + failure;
    for (const auto& place : goldPlaces) out += "," + std::to_string(p.goldSpent.count(place) ? p.goldSpent.at(place) : 0);
    for (const auto& place : diamondPlaces)
      out += "," + std::to_string(p.diamondsSpent.count(place) ? p.diamondsSpent.at(place) : 0);
    out += "\n";
  }
  return out;
}

std::string RunFiles::RunJson(const RunInfo& i) {
  // The ordered kind of JSON object keeps the keys in the order given here instead of sorting
  // them.
  nlohmann::ordered_json j = {{"players", i.players},       {"days", i.days},
                              {"sessionsPerDay", i.sessionsPerDay}, {"sessionMinutes", i.sessionMinutes},
                              {"seed", i.seed},             {"jobs", i.jobs},
                              {"wallSeconds", i.wallSeconds}, {"label", i.label},
                              {"catalogOverride", i.catalogOverride}};
  return j.dump(2) + "\n";
}

bool RunFiles::WriteText(const std::string& file, const std::string& text, std::string* error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closed before the check, because buffered text may fail to reach the disk only at this point.
  // A file that could not be opened is caught by the same check.
  out.close();
  if (!out) {
    if (error) *error = "cannot write " + file;
    return false;
  }
  return true;
}

bool RunFiles::Write(const std::string& dir, const RunInfo& info, const std::vector<PlayerRecord>& players,
                     std::string* error) {
  std::error_code ec;
  // A folder that already exists is no error. Files in it are not removed, but Read opens only the
  // players its summary lists.
  fs::create_directories(fs::path(dir) / "players", ec);
  if (ec) {
    if (error) *error = "cannot make the folder " + dir + "/players: " + ec.message();
    return false;
  }
  for (const PlayerRecord& p : players) {
    char name[64];
    // Padded to at least three digits: 7 gives player-007, 1000 gives player-1000. Read builds the
    // name with the same pattern.
    std::snprintf(name, sizeof name, "/players/player-%03d.csv", p.player);
    if (!WriteText(dir + name, PlayerCsv(p), error)) return false;
  }
  // Stops at the first failure. run.json comes last and Read asks for it first, so a new folder
  // whose writing broke off is not taken for a run.
  return WriteText(dir + "/summary.csv", SummaryCsv(players), error) && WriteText(dir + "/run.json", RunJson(info), error);
}

bool RunFiles::Read(const std::string& dir, RunInfo* info, std::vector<PlayerRecord>* players, std::string* error) {
  // Stores the reason, if one is wanted, and returns false. What was read up to then stays in info
  // and players, so neither is to be used after a failure.
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::string text;
  if (!ReadFile(dir + "/run.json", &text)) return fail(dir + " is not a run's folder: it has no run.json");
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail(dir + "/run.json is not JSON");
  // A missing key falls back to zero or an empty text.
  info->players = j.value("players", 0);
  info->days = j.value("days", 0);
  info->sessionsPerDay = j.value("sessionsPerDay", 0);
  info->sessionMinutes = j.value("sessionMinutes", 0.0);
  info->seed = j.value("seed", 0ull);
  info->jobs = j.value("jobs", 0);
  info->wallSeconds = j.value("wallSeconds", 0.0);
  info->label = j.value("label", "");
  info->catalogOverride = j.value("catalogOverride", "");

  if (!ReadFile(dir + "/summary.csv", &text)) return fail(dir + " has no summary.csv");
  std::istringstream summary(text);
  std::string line;
  std::getline(summary, line);
  std::vector<std::string> header = Cells(line);
  players->clear();
  for (int n = 2; std::getline(summary, line); ++n) {
    if (line.empty()) continue;
    std::vector<std::string> c = Cells(line);
    // Checked before any cell is used: with at least 18 columns and as many cells, the fixed
    // indexes below are in range.
    if (c.size() != header.size() || header.size() < 18)
      return fail(dir + "/summary.csv line " + std::to_string(n) + " has " + std::to_string(c.size()) + " cells, not " +
                  std::to_string(header.size()));
    PlayerRecord p;
    // The conversions throw on text that does not start with a number and on values out of range;
    // both end in the message below.
    try {
      p.player = std::stoi(c[0]);
      p.seed = std::stoull(c[1]);
      p.firstEvolution = c[2].empty() ? -1 : std::stod(c[2]);
      // Undoes the writer's shift: "1" becomes day 0, an empty cell -1.
      p.firstEvolutionDay = c[6].empty() ? -1 : std::stoi(c[6]) - 1;
      p.clockSkippedSeconds = c[16].empty() ? 0 : std::stod(c[16]) * 60;
      p.failure = c[17];
      for (size_t k = 18; k < header.size(); ++k) {
        long long v = std::stoll(c[k]);
        // The prefix decides which map the amount goes to, and 11 and 15 are the lengths of the
        // two prefixes, so what remains is the place. Places come back as the writer spelled them,
        // with underscores for the characters it replaced.
        if (header[k].rfind("gold_spent:", 0) == 0) p.goldSpent[header[k].substr(11)] = v;
        else if (header[k].rfind("diamonds_spent:", 0) == 0) p.diamondsSpent[header[k].substr(15)] = v;
      }
    } catch (const std::exception&) {
      return fail(dir + "/summary.csv line " + std::to_string(n) + " holds something that is not a number");
    }
    char name[64];
    std::snprintf(name, sizeof name, "/players/player-%03d.csv", p.player);
    std::string rows;
    if (!ReadFile(dir + name, &rows)) return fail(dir + name + " is missing");
    std::istringstream in(rows);
    std::getline(in, line);
    if (line != kPlayerHeader) return fail(dir + name + " does not start with the columns of a player's file");
    for (int k = 2; std::getline(in, line); ++k) {
      if (line.empty()) continue;
      std::vector<std::string> v = Cells(line);
      if (v.size() != 13) return fail(dir + name + " line " + std::to_string(k) + " has " + std::to_string(v.size()) +
                                      " cells, not 13");
      MinuteRow r;
      try {
        r.day = std::stoi(v[0]) - 1;
        r.session = std::stoi(v[1]) - 1;
        r.playMinute = std::stod(v[2]);
        r.gold = std::stoll(v[3]);
        r.diamonds = std::stoll(v[4]);
        r.forms = std::stoi(v[5]);
        r.slots = std::stoi(v[6]);
        r.evolutions = std::stoi(v[7]);
        r.battlesWon = std::stoi(v[8]);
        r.battlesLost = std::stoi(v[9]);
        r.grabs = std::stoll(v[10]);
        r.goldSpent = std::stoll(v[11]);
        r.diamondsSpent = std::stoll(v[12]);
      } catch (const std::exception&) {
        return fail(dir + name + " line " + std::to_string(k) + " holds something that is not a number");
      }
      p.rows.push_back(r);
    }
    // Added only once its rows are all read, so the list holds no half-read player.
    players->push_back(std::move(p));
  }
  return true;
}

}  // namespace balance
