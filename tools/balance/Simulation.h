#pragma once
// Plays a run: every player is a data folder of its own and a line of sessions, each session
// one headless game process with the bot (seeded, its clock set to the session's start).
// Players run side by side, `jobs` game processes at a time; each player's sessions run one
// after another, since each starts from the save the one before left. Processes rather than
// games in threads: the game keeps its running state (logging, the player's data, the
// catalog) once per process, and a session that crashes takes only itself down.
#include <functional>
#include <string>
#include <vector>

#include "PlayerRecord.h"

namespace balance {

struct SimulationSetup {
  std::string game;             // the game's binary
  std::string workDir;          // the players' data folders and session logs go below it
  int players = 1, days = 1, sessionsPerDay = 4;
  double sessionMinutes = 8;
  unsigned long long seed = 1;
  int jobs = 1;
  std::string catalogOverride;  // a file, or empty
};

class Simulation {
 public:
  // Plays every player; a player whose session fails keeps what it played and says why.
  // `progress` is called (from any thread, one call at a time) as each player finishes.
  static std::vector<PlayerRecord> Run(const SimulationSetup& setup,
                                       const std::function<void(const PlayerRecord&, int done)>& progress = {});
  // One player's sessions, one after another.
  static PlayerRecord RunPlayer(const SimulationSetup& setup, int player);
  // Wall seconds a session may take before it counts as stuck.
  static double LimitSeconds(const SimulationSetup& setup);
  // The game's command line for one session.
  static std::vector<std::string> SessionArgs(const SimulationSetup& setup, const std::string& dataDir,
                                              const std::string& timeline, const std::string& clock,
                                              unsigned long long seed);
};

}  // namespace balance
