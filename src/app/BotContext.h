#pragma once
// The player bot between two looks: its hands, what it remembers of the game (the aim of
// the grab under way, the creature it could not find room for, when it last watched a
// video) and what it counts for its timeline. Routines of the table read and write it.
#include <map>
#include <string>

#include "app/BotHands.h"
#include "app/BotTable.h"
#include "engine/core/Math.h"

namespace fz {

class BotView;

struct BotCounts {
  long long grabs = 0;
  int evolutions = 0;
  int battlesWon = 0;
  int battlesLost = 0;
  int missionsClaimed = 0;
  int spins = 0;
  int videos = 0;
  int backPresses = 0;  // unknown screens left with the back key
  double firstEvolution = -1;  // bot seconds, -1 before it
  double clockSkipped = 0;     // seconds the clock was moved on to wait out refills
  // Gold and diamonds paid, by the popup (or scene) the bot last acted on before they went.
  std::map<std::string, long long> goldSpent, diamondsSpent;
};

struct BotMemory {
  double lastVideo = -1e9;  // bot seconds
  double lastMissionLook = -1e9;
  double lastSpinLook = -1e9;
  double lastSlotLook = -1e9;
  double lastResetLook = -1e9;
  // The replace step opened for the creature in the catch popup: fight or release it.
  bool noRoom = false;
  bool noFighter = false;
  // The grab being aimed: where, and how many drags it took so far.
  float aimX = 0;
  int aimDrags = 0;
  // Grabs in a row that brought nothing up.
  int emptyGrabs = 0;
  double lastSwipe = -1e9;
  // Evolutions tried, by creature id, with the stones owned then: tried again with more.
  std::map<int, int> evolveTried;
  // A slot tapped for its evolution (its creature's id) that the next look finds without the
  // popup; by creature, the tutorial stage in which a tap opened nothing (tried again after).
  int evolveAsked = 0;
  std::map<int, int> evolveRefused;
  bool evolving = false;  // stones were put in and the evolution pressed
  // The battle under way: the fighter's slot (-1 when none).
  int fighterSlot = -1;
  bool inBattle = false;
  // The same button pressed again and again with nothing else changing.
  std::string lastPress;
  int samePress = 0;
};

class BotContext {
 public:
  explicit BotContext(BotHands& hands) : hands_(hands) {}

  BotHands& hands() { return hands_; }
  double now() const { return hands_.seconds(); }
  BotMemory& memory() { return memory_; }
  BotCounts& counts() { return counts_; }

  // Taps a point; `what` names it for the repeat check (the same thing tapped many times in
  // a row with nothing else changing counts as doing nothing).
  BotResult Tap(Vec2 at, const std::string& what);
  // A video may be chosen: at most one a minute, so the bot plays more than it watches.
  bool VideoAllowed() const { return now() - memory_.lastVideo >= 60; }
  void WatchedVideo() {
    memory_.lastVideo = now();
    ++counts_.videos;
  }
  // A line in the game's log, marked as the bot's.
  void Note(const std::string& text) const;

 private:
  BotHands& hands_;
  BotMemory memory_;
  BotCounts counts_;
};

}  // namespace fz
