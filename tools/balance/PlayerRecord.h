#pragma once
// What one simulated player did: a row for every game minute of play, in play time (the
// minutes of all its sessions laid end to end), with counters that run on across sessions,
// and what it spent where by the end.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace balance {

struct MinuteRow {
  int day = 0;        // 0 for the first day
  int session = 0;    // within its day, from 0
  double playMinute = 0;
  long long gold = 0, diamonds = 0;
  int forms = 0;      // forms met, as the gallery counts them
  int slots = 0;      // open slots beside the machine
  int evolutions = 0, battlesWon = 0, battlesLost = 0;
  long long grabs = 0;
  long long goldSpent = 0, diamondsSpent = 0;  // totals so far
};

struct PlayerRecord {
  int player = 0;  // from 1
  uint64_t seed = 0;
  std::vector<MinuteRow> rows;
  std::map<std::string, long long> goldSpent, diamondsSpent;  // by where, over all sessions
  double firstEvolution = -1;  // play minutes, -1 before it (finer than the rows)
  int firstEvolutionDay = -1;
  double clockSkippedSeconds = 0;  // refills waited out by moving the clock on
  std::string failure;  // why a session did not run whole; empty when all did
};

}  // namespace balance
