/*
 * Plays the simulated players by starting the game once per session and reading back the timeline
 * file it was told to write. Run hands player numbers to a pool of threads, and each thread takes
 * one player through RunPlayer from first day to last. Within a player, the end of one session
 * sets the earliest start of the next. A failed session ends that player's run but not the
 * others'.
 */
#include "Simulation.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "PlayerTimeline.h"
#include "SessionPlan.h"

namespace balance {

namespace {
namespace fs = std::filesystem;

// Stream output drops trailing zeros, so 8.0 goes on the command line as "8" and 7.5 as "7.5".
std::string Minutes(double m) {
  std::ostringstream s;
  s << m;
  return s.str();
}
}  // namespace

// A session of 8 minutes gets 60 + 480 = 540 wall seconds.
double Simulation::LimitSeconds(const SimulationSetup& setup) {
  // The bot plays a hundred times faster than real time or more; a session still running
  // after its own length in real time plus a minute is stuck.
  return 60 + setup.sessionMinutes * 60;
}

std::vector<std::string> Simulation::SessionArgs(const SimulationSetup& setup, const std::string& dataDir,
                                                 const std::string& timeline, const std::string& clock,
                                                 unsigned long long seed) {
  std::vector<std::string> a = {setup.game,   "--headless", "--quiet",     "--seed",        std::to_string(seed),
                                "--data-dir", dataDir,     "--clock",     clock,           "--bot",
                                "--bot-minutes", Minutes(setup.sessionMinutes), "--bot-log", timeline};
  if (!setup.catalogOverride.empty()) {
    a.push_back("--catalog-override");
    a.push_back(setup.catalogOverride);
  }
  return a;
}

PlayerRecord Simulation::RunPlayer(const SimulationSetup& setup, int player) {
  PlayerRecord record;
  record.player = player;
  // The same seed as the player's first session gets below, where index is 0.
  record.seed = SessionPlan::SessionSeed(setup.seed, player, 0);
  PlayerTimeline timeline(record);
  SessionPlan plan(setup.sessionsPerDay, setup.sessionMinutes);
  char name[32];
  std::snprintf(name, sizeof name, "player-%03d", player);
  fs::path dir = fs::path(setup.workDir) / name;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    record.failure = "cannot make " + dir.string() + ": " + ec.message();
    return record;
  }
  std::string log = (dir / "game-output.txt").string();
  // Cancels the gap that Start adds, so the first session's floor is midnight, second 0, and its
  // planned time stands.
  int64_t end = -SessionPlan::kLeastGap;
  // index runs on across days while s begins again, so the same session slot on two days gets
  // different seeds.
  for (int day = 0, index = 0; day < setup.days; ++day)
    for (int s = 0; s < setup.sessionsPerDay; ++s, ++index) {
      int64_t start = plan.Start(day, s, end);
      char file[48];
      std::snprintf(file, sizeof file, "day%02d-session%02d.jsonl", day + 1, s + 1);
      std::string timelineFile = (dir / file).string();
      std::string why;
      int code = ChildProcess::Run(SessionArgs(setup, (dir / "data").string(), timelineFile, SessionPlan::ClockText(start),
                                               SessionPlan::SessionSeed(setup.seed, player, index)),
                                   log, &why, LimitSeconds(setup));
      std::ifstream in(timelineFile, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      std::string bad;
      // Added before the exit code is looked at, so a session that broke off can still leave what
      // it logged in the record.
      bool read = timeline.AddSession(text.str(), day, s, setup.sessionMinutes, &bad);
      if (code != 0 || !read) {
        record.failure = "day " + std::to_string(day + 1) + " session " + std::to_string(s + 1) + ": " +
                         (code != 0 ? (why.empty() ? "the game exited with " + std::to_string(code) : why)
                                    : file + std::string(" ") + bad) +
                         " (see " + log + ")";
        return record;
      }
      // Skipped time counts as played: a start at 28800 with 8 minutes and 600 skipped seconds
      // ends at 29880, and the next session starts no earlier than 29940.
      end = start + static_cast<int64_t>(setup.sessionMinutes * 60 + timeline.lastSkippedSeconds());
    }
  return record;
}

std::vector<PlayerRecord> Simulation::Run(const SimulationSetup& setup,
                                          const std::function<void(const PlayerRecord&, int done)>& progress) {
  std::vector<PlayerRecord> records(static_cast<size_t>(setup.players));
  std::atomic<int> next{0};
  std::mutex report;
  int done = 0;
  auto worker = [&] {
    // The atomic counter gives each index to one worker only, so the slots of records, sized
    // beforehand, are written without a lock.
    for (int i; (i = next++) < setup.players;) {
      records[static_cast<size_t>(i)] = RunPlayer(setup, i + 1);
      // Guards done and keeps the progress calls apart; the playing itself happens outside the
      // lock.
      std::lock_guard<std::mutex> lock(report);
      ++done;
      if (progress) progress(records[static_cast<size_t>(i)], done);
    }
  };
  std::vector<std::thread> threads;
  // No more threads than players; jobs must be at least 1, or no thread starts and the records
  // stay as they were made.
  for (int t = 0; t < std::min(setup.jobs, setup.players); ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  return records;
}

}  // namespace balance
