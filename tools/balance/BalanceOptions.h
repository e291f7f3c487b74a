#pragma once
// The balancing simulator's command line. Parse never exits: it gives the options or the
// reason the line was refused, in words that name the option and what it takes.
#include <optional>
#include <string>
#include <vector>

namespace balance {

struct BalanceOptions {
  int players = 10;
  int days = 1;
  int sessionsPerDay = 4;
  double sessionMinutes = 8;
  unsigned long long seed = 1;
  int jobs = 0;  // 0: one per core
  std::string out = "balance-out";
  bool outGiven = false;
  std::string game;  // empty: the game built beside this tool
  std::string catalogOverride;
  std::string label;
  std::optional<std::pair<std::string, std::string>> compare;
  std::string draw;  // a run's folder to draw again from its files
  bool checkPromises = false;  // exit 1 when the catalog breaks a promise
  bool keepWork = false;       // keep the players' data folders and session logs
  bool help = false;
};

class BalanceOptionsParser {
 public:
  static std::optional<BalanceOptions> Parse(const std::vector<std::string>& args, std::string* error);
  static std::string Usage();
};

}  // namespace balance
