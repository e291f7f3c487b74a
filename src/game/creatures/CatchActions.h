#pragma once
// What may become of a hatched creature, one function per player choice, each checking and
// then changing the player data; the catch popup calls them and tests call them alike. Every
// path ends with the creature placed in a slot or a bag cell, replacing a slot creature, or
// released for gold: none loses it.
#include "game/data/DataContext.h"

namespace fz {

class DataManager;
class FuzzletData;
struct FuzzletInfo;

// Where "catch" puts a creature: the first free unlocked slot, else (every slot unlocked)
// the first empty bag cell, else the replace step.
enum class CatchPlace { Slot, Bag, Replace };

struct CatchDecision {
  CatchPlace place = CatchPlace::Replace;
  int index = -1;  // slot or bag cell; -1 for the replace step
};

class CatchActions {
 public:
  // After the tutorial only species the player has unlocked can be caught.
  static bool CanCatch(const DataManager& data, int fuzzletId);
  // The first slot (index order) that is unlocked and empty, or -1.
  static int FindFreeSlot(const DataManager& data);
  static bool AllSlotsUnlocked(const DataManager& data);
  // The first empty bag cell (list order), or -1.
  static int FindFreeBagCell(const DataManager& data);
  static CatchDecision Decide(const DataManager& data);

  // Into an empty slot record as it is: it keeps the record's level and gets fresh stats.
  static void PlaceInSlot(FuzzletData& record, int fuzzletId, const DataContext& ctx = DataContext::Current());
  // Into a record emptied first: level 1, healthy, fresh stats (bag cells, replacing).
  static void PlaceFresh(FuzzletData& record, int fuzzletId, const DataContext& ctx = DataContext::Current());
  // Replaces the creature of slot index with fuzzletId. Unless the slot was just bought, the
  // released creature's sell price is paid; returns the gold paid (0 for a bought slot or
  // an out-of-range index, which changes nothing).
  static int ReplaceSlot(DataManager& data, int index, int fuzzletId, bool boughtSlot,
                         const DataContext& ctx = DataContext::Current());
  // Lets the shown creature go: its sell price in gold. Returns the gold paid.
  static int Release(DataManager& data, const FuzzletInfo& info);
};

}  // namespace fz
