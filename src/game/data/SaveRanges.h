#pragma once
// Brings every value read from a save into the range the game itself can produce: the
// caps of the player data, counters at least 0, lists no longer than the game makes them
// (three slots, the catalog's creatures and characters once each, one record per stone or
// boost type, the day's missions, one refill of prizes), known catalog ids and kinds,
// finite numbers, prizes inside the machine and past moments not in the future. A
// hand-edited or damaged file then plays like a normal one: every value that was out of
// range is logged once, as a warning naming its field.
#include "engine/core/Math.h"
#include "game/data/DataContext.h"

namespace fz {

class DataManager;

class SaveRanges {
 public:
  // The most prizes the machine holds (its refills stop there).
  static constexpr int MAX_PRIZES = 25;
  // Where a saved prize may lie: inside the machine's walls, above its floor and below
  // the top of its glass, in world units.
  static constexpr Vec2 PRIZE_MIN{-5.3f, -7.0f};
  static constexpr Vec2 PRIZE_MAX{5.3f, 9.5f};
  // Creature stats never reach this; a larger (or non-finite) value is drawn again.
  static constexpr float MAX_STAT = 1.0e6f;
  // Scheduled notifications that can be waiting at a save.
  static constexpr int MAX_NOTIFICATION_IDS = 16;
  // What a boost count or a stone pack can hold at most.
  static constexpr int MAX_COUNT = 999;

  // Corrects d in place; returns how many values were out of range.
  static int Apply(DataManager& d, const DataContext& ctx);
  // Counters that only grow: one more, stopping at the largest int instead of wrapping.
  static int Increment(int counter);
};

}  // namespace fz
