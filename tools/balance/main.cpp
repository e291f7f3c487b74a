// fuzzlet_balance: many seeded bot players over many in-game days, written down and drawn.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "BalanceOptions.h"
#include "ChildProcess.h"
#include "RunChart.h"
#include "RunFiles.h"
#include "RunSummary.h"
#include "Simulation.h"
#include "SummaryText.h"

namespace fs = std::filesystem;
using namespace balance;

namespace {
// Prints the reason and hands back the exit code, so callers can return it directly. Code 2 stands
// for input that cannot be used, such as bad options or an unreadable run; 1 is passed for trouble
// with folders or output, stopped players and broken promises.
int Refuse(const std::string& why, int code = 2) {
  std::cerr << "fuzzlet_balance: " << why << "\n";
  return code;
}

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The override's keys and values, short, for the pictures.
std::string LabelOf(const std::string& overrideText) {
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value and is
  // caught on the next line. The ordered type keeps the keys as the file has them.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(overrideText, nullptr, false);
  if (j.is_discarded() || !j.is_object() || j.empty()) return "override";
  std::string label;
  for (auto it = j.begin(); it != j.end(); ++it) label += (label.empty() ? "" : ", ") + it.key() + " = " + it.value().dump();
  // A long label becomes 57 bytes and three dots, 60 in all.
  return label.size() > 60 ? label.substr(0, 57) + "..." : label;
}

// Works from two stored runs and plays nothing. Both are read before any folder is made, so a bad
// path leaves no trace.
int Compare(const BalanceOptions& o) {
  RunInfo infoA, infoB;
  std::vector<PlayerRecord> a, b;
  std::string why;
  if (!RunFiles::Read(o.compare->first, &infoA, &a, &why)) return Refuse(why);
  if (!RunFiles::Read(o.compare->second, &infoB, &b, &why)) return Refuse(why);
  RunSummary sa = RunSummary::Of(infoA, a), sb = RunSummary::Of(infoB, b);
  // Without an --out of its own, the comparison goes into the second run's folder.
  std::string dir = o.outGiven ? o.out : o.compare->second;
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string text = SummaryText::Compare(sa, sb);
  if (!RunFiles::WriteText(dir + "/compare.txt", text, &why) || !RunChart::DrawCompare(sa, sb, dir + "/compare.png", &why))
    return Refuse(why, 1);
  std::cout << text << "\nwritten: " << dir << "/compare.png, " << dir << "/compare.txt\n";
  return 0;
}

// Summarises a stored run again and writes its text and picture back into the same folder; the
// game is not needed.
int Draw(const BalanceOptions& o) {
  RunInfo info;
  std::vector<PlayerRecord> players;
  std::string why;
  if (!RunFiles::Read(o.draw, &info, &players, &why)) return Refuse(why);
  RunSummary summary = RunSummary::Of(info, players);
  std::string text = SummaryText::Of(summary);
  if (!RunFiles::WriteText(o.draw + "/summary.txt", text, &why) || !RunChart::Draw(summary, o.draw + "/balance.png", &why))
    return Refuse(why, 1);
  std::cout << text << "\nwritten: " << o.draw << "/balance.png, " << o.draw << "/summary.txt\n";
  return 0;
}

std::string DefaultGame() {
#ifdef FZ_BALANCE_GAME
  // The build must define this as a quoted string, since it is returned as one.
  return FZ_BALANCE_GAME;
#else
  return "fuzzlet";
#endif
}
}  // namespace

int main(int argc, char** argv) {
  std::string why;
  auto parsed = BalanceOptionsParser::Parse(std::vector<std::string>(argv + 1, argv + argc), &why);
  if (!parsed) return Refuse(why + "\n" + BalanceOptionsParser::Usage());
  BalanceOptions o = *parsed;
  if (o.help) {
    std::cout << BalanceOptionsParser::Usage();
    return 0;
  }
  // Comparing and drawing end here, before the checks on the game binary and the clearing of the
  // output folder.
  if (o.compare) return Compare(o);
  if (!o.draw.empty()) return Draw(o);

  SimulationSetup setup;
  setup.game = o.game.empty() ? DefaultGame() : o.game;
  // access does not search PATH, so a bare name has to be a file in the current folder.
  if (access(setup.game.c_str(), X_OK) != 0) return Refuse("the game " + setup.game + " cannot be run: give its binary with --game");
  RunInfo info;
  std::error_code ec;
  if (!o.catalogOverride.empty()) {
    // Made absolute so that it means the same file whatever folder a game process runs in.
    setup.catalogOverride = fs::absolute(o.catalogOverride, ec).string();
    // The game checks the file once, before any player starts; its message names the key.
    // It plays in a folder of its own, so a refused file leaves nothing behind.
    std::string scratch = (fs::temp_directory_path(ec) / "fuzzlet-balance-XXXXXX").string();
    // mkdtemp replaces the six X in place, so from here on scratch holds the real folder's name.
    if (!mkdtemp(scratch.data())) return Refuse("there is no temporary folder to check the catalog override in", 1);
    std::string check = scratch + "/output.txt";
    // A single frame is enough for the game to load the catalog and accept or refuse it; 120 is
    // the limit in seconds.
    int code = ChildProcess::Run({setup.game, "--headless", "--quiet", "--frames", "1", "--data-dir", scratch + "/data",
                                  "--catalog-override", setup.catalogOverride},
                                 check, &why, 120);
    // Has to be read before the folder that holds it is removed.
    std::string said = ReadAll(check);
    fs::remove_all(scratch, ec);
    if (code != 0) {
      // The last line that starts with "fuzzlet: " wins over what ChildProcess reported; 9 is the
      // length of that prefix.
      std::string line;
      for (std::istringstream in(said); std::getline(in, line);)
        if (line.rfind("fuzzlet: ", 0) == 0) why = line.substr(9);
      return Refuse(why.empty() ? "the catalog override " + o.catalogOverride + " is refused by the game" : why);
    }
    // info keeps the file's text, while setup keeps its path for the command line.
    info.catalogOverride = ReadAll(setup.catalogOverride);
  }
  // A folder of our own only: an old run's is written over, anything else is left alone.
  if (fs::exists(o.out, ec) && !fs::is_empty(o.out, ec) && !fs::exists(fs::path(o.out) / "run.json", ec))
    return Refuse(o.out + " holds files that are not a run's: choose another --out");
  fs::remove_all(fs::path(o.out) / "players", ec);
  // Sessions start from the save in a player's work folder, so an old one left here would carry
  // its progress into the new run.
  fs::remove_all(fs::path(o.out) / "work", ec);
  fs::create_directories(fs::path(o.out) / "work", ec);
  // Only the making of the folder counts: create_directories has replaced whatever the two
  // removals left in ec.
  if (ec) return Refuse("cannot make the folder " + o.out + "/work: " + ec.message(), 1);
  setup.workDir = fs::absolute(fs::path(o.out) / "work", ec).string();
  setup.players = o.players;
  setup.days = o.days;
  setup.sessionsPerDay = o.sessionsPerDay;
  setup.sessionMinutes = o.sessionMinutes;
  setup.seed = o.seed;
  // hardware_concurrency may return 0, and Simulation::Run needs at least one job to start a
  // thread.
  setup.jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  info.players = o.players;
  info.days = o.days;
  info.sessionsPerDay = o.sessionsPerDay;
  info.sessionMinutes = o.sessionMinutes;
  info.seed = o.seed;
  info.jobs = setup.jobs;
  // A given label comes first, then "shipped" when there is no override text, then the override's
  // own keys.
  info.label = !o.label.empty() ? o.label : info.catalogOverride.empty() ? "shipped" : LabelOf(info.catalogOverride);

  std::cerr << "fuzzlet_balance: " << o.players << " players x " << o.days << " days, " << setup.jobs
            << " games at a time, in " << o.out << "\n";
  auto t0 = std::chrono::steady_clock::now();
  // Called from the worker threads, but under the lock in Run, so the lines do not mix. The
  // reference to o holds because Run joins its threads before it returns.
  std::vector<PlayerRecord> players = Simulation::Run(setup, [&o](const PlayerRecord& p, int done) {
    std::cerr << "  player " << p.player << " done (" << done << "/" << o.players << ")"
              << (p.failure.empty() ? "" : ": stopped early, " + p.failure) << "\n";
  });
  // Taken before the files are written, so the rate in the summary covers playing only, and set
  // before Write so that the stored info has it.
  info.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  if (!RunFiles::Write(o.out, info, players, &why)) return Refuse(why, 1);
  RunSummary summary = RunSummary::Of(info, players);
  std::string text = SummaryText::Of(summary);
  if (!RunFiles::WriteText(o.out + "/summary.txt", text, &why) || !RunChart::Draw(summary, o.out + "/balance.png", &why))
    return Refuse(why, 1);
  std::cout << text << "\nwritten: " << o.out << "/balance.png, summary.txt, summary.csv, players/*.csv\n";
  // Returns before the work folder is removed, so the logs named in the message are still there.
  // The summary and picture have been written by then.
  if (summary.failedPlayers) return Refuse(std::to_string(summary.failedPlayers) + " players stopped early; their logs are in " +
                                           o.out + "/work", 1);
  if (!o.keepWork) fs::remove_all(fs::path(o.out) / "work", ec);
  // Comes last, so a broken promise changes only the exit code and message, not the files of the
  // run.
  if (o.checkPromises && !summary.PromisesKept()) return Refuse("the catalog breaks a promise (see above)", 1);
  return 0;
}
