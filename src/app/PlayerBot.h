#pragma once
// A player bot: plays the running game for a span of game time through the same input a
// person gives (taps on named buttons, drags across the machine, the back key), reading
// only the state dump, as the script runner does. Each look taps where the tutorial's focus
// guide points, else finds the popup in front (or the scene) in the BotTable and does what
// the entry says; a screen it does not know, or a
// known one that stays still too long, is logged with what it shows and left with the back
// key. Once a game minute it writes a timeline line (JSON) when given a stream.
#include <ostream>
#include <map>
#include <string>

#include "app/BotContext.h"
#include "app/BotHands.h"
#include "app/ScriptHost.h"

namespace fz {

class BotView;

class PlayerBot {
 public:
  // How long nothing known may be on screen before the back key (game seconds), and how long
  // a known screen may wait without anything to press.
  static constexpr double kUnknownSeconds = 3;
  static constexpr double kWaitingSeconds = 30;
  // A popup is answered once it has been open this long (its opening animation is over).
  static constexpr double kPopupSettleSeconds = 0.5;
  // While waiting, the longest between two full looks when nothing it decides by changes.
  static constexpr double kLongestWait = 2;

  explicit PlayerBot(ScriptHost& host);

  // Plays for `seconds` of game time (less when the game quits); the timeline goes to
  // `timeline` when given.
  void Run(double seconds, std::ostream* timeline = nullptr);

  const BotCounts& counts() { return context_.counts(); }
  double seconds() const { return hands_.seconds(); }

 private:
  BotResult Look(const BotView& view);
  void Noticed(const BotView& view);
  void Stuck(const BotView& view, const char* why);
  // What the gold and diamonds went down by since the last look, put to what was acted on.
  void Spent(const BotView& view);
  // Quick looks until something a decision depends on changes (or `seconds` pass).
  void WaitForChange(double seconds);
  void WriteMinute();

  ScriptHost& host_;
  BotHands hands_;
  BotContext context_;
  std::ostream* timeline_ = nullptr;
  long long nextMinute_ = 1;
  double lastKnown_ = 0, lastActed_ = 0;
  double settleLeft_ = 0;  // of the popup in front, when the last look waited for it
  long long gold_ = -1, diamonds_ = -1;  // at the last look (-1 before the data is there)
  std::string actedOn_ = "PlayScreen";
  std::map<std::string, double> open_;  // popups of the last look, with when each was first seen
};

}  // namespace fz
