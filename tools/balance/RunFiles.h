#pragma once
// A run's folder: players/player-NNN.csv (a row per game minute of play), summary.csv (a
// row per player: its milestones, its end and what it spent where), run.json (how the run
// was made). Everything a picture or a comparison needs is read back from these, so a run
// can be looked at again, or set beside another, without playing it again.
#include <string>
#include <vector>

#include "PlayerRecord.h"
#include "RunSummary.h"

namespace balance {

class RunFiles {
 public:
  static std::string PlayerCsv(const PlayerRecord& player);
  static std::string SummaryCsv(const std::vector<PlayerRecord>& players);
  static std::string RunJson(const RunInfo& info);

  // Writes the three kinds of file into dir (made when missing); false with the reason.
  static bool Write(const std::string& dir, const RunInfo& info, const std::vector<PlayerRecord>& players,
                    std::string* error);
  // Reads a folder Write made; false with the reason naming the file (and line).
  static bool Read(const std::string& dir, RunInfo* info, std::vector<PlayerRecord>* players, std::string* error);

  // Writes text to a file whole; false with the reason.
  static bool WriteText(const std::string& file, const std::string& text, std::string* error);
};

}  // namespace balance
