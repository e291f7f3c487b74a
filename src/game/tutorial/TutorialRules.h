#pragma once
// What the gameplay tutorial decides from the player data alone, as plain functions the
// stages and the tests call: which creature a stage points at, whether its evolution is
// already done, how many carrots raise the starter to its maximum, and the end gifts.
#include "game/data/DataManager.h"

namespace fz {

class TutorialRules {
 public:
  // The first slot (0..2) that holds a creature, or -1.
  static int FirstCreatureIndex(const DataManager& data);
  // The first slot whose creature can fight now (not defeated), or -1.
  static int FirstFighterIndex(const DataManager& data);
  // The creature can no longer be evolved now: the stage's evolution was done (or there
  // is nothing to evolve).
  static bool EvolutionDone(const FuzzletData& record, const DataContext& ctx = DataContext::Current());
  // Carrots that take the catalog's first creature from level 1 to its maximum (at least 0).
  static int StarterCarrots(const DataContext& ctx = DataContext::Current());
  // Some boost runs now.
  static bool AnyBoostActive(const DataManager& data, const DataContext& ctx = DataContext::Current());
  // The end of the tutorial, all at once: Done, the finish time (device clock), 5 more of
  // every boost, 100 gold and 10 diamonds (each within its cap).
  static void GiveEndGifts(DataManager& data, const DataContext& ctx = DataContext::Current());
};

}  // namespace fz
