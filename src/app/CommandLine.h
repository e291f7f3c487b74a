#pragma once
// The game's command line. Parse never exits: it returns the options or the reason the
// line was refused, and main prints the usage for it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fz {

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  bool man = false;
  bool verbose = false;  // debug lines too
  bool quiet = false;    // warnings and errors only
  std::optional<std::string> dataDir;
  uint64_t seed = 20261223;
  bool seedGiven = false;
  std::optional<long long> frames;
  bool windowGiven = false;  // else the window opens as last time, or fitted to the screen
  int windowWidth = 540;
  int windowHeight = 960;
  std::optional<std::string> scene;
  std::optional<std::string> screenshot;
  std::optional<std::string> script;
  std::optional<std::string> dumpOnExit;
  std::string ads = "demo";
  bool adsGiven = false;
  bool bot = false;            // the player bot plays
  double botMinutes = 10;      // of game time
  bool botMinutesGiven = false;
  std::optional<std::string> botLog;   // its timeline, a JSON line per game minute
  std::optional<std::string> record;   // the session: start, every input with its frame
  std::optional<std::string> replay;   // plays a recorded session back headless
  std::optional<std::string> clock;    // headless: where the game's clock starts ("MM/dd/yyyy HH:mm:ss")
  std::optional<std::string> catalogOverride;  // catalog values for this run (JSON)
};

class CommandLine {
 public:
  // The options, or nullopt with a one-line reason in *error.
  static std::optional<Options> Parse(const std::vector<std::string>& args, std::string* error);
  static std::string Usage();
  // Every script command, condition and state key, each with an example line.
  static std::string ScriptHelp();
  // A script's own "# args:" words (--scene, --ads, --seed only) fill what the command line
  // left out; false with the reason for anything else.
  static bool ApplyScriptArgs(Options* o, const std::vector<std::string>& words, std::string* error);
};

}  // namespace fz
