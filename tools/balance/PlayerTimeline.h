#pragma once
// Builds a player's record from the bot's timelines, one per session (a JSON line per game
// minute). Each session's process counts from zero again; here the counts run on, and the
// minutes are laid after those of the sessions before.
#include <string>

#include "PlayerRecord.h"

namespace balance {

class PlayerTimeline {
 public:
  explicit PlayerTimeline(PlayerRecord& record) : record_(record) {}

  // Adds a session of `minutes` game minutes that wrote `text`; false with the reason
  // (naming the line) when a line is not the bot's.
  bool AddSession(const std::string& text, int day, int session, double minutes, std::string* error);
  // The seconds the last session added moved the clock on besides its own minutes.
  double lastSkippedSeconds() const { return lastSkipped_; }

 private:
  PlayerRecord& record_;
  double offset_ = 0;  // play minutes before this session
  double lastSkipped_ = 0;
  // Totals at the end of the sessions before this one.
  int evolutions_ = 0, battlesWon_ = 0, battlesLost_ = 0;
  long long grabs_ = 0;
};

}  // namespace balance
