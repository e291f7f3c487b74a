#pragma once
// What the creature bag decides, apart from its popup: the pages, which record a bag cell or
// a slot stands for, whether a record can be picked up, and the drop, which swaps the two
// records whole (level, stats, defeat and history travel with the creature) unless it would
// leave the slots without a creature.
#include <memory>

namespace fz {

class DataManager;
class FuzzletData;

// A place of the bag: a bag record (cell >= 0) or a slot record (slot >= 0).
struct BagPlace {
  int cell = -1;
  int slot = -1;
  static BagPlace Cell(int i) { return {i, -1}; }
  static BagPlace Slot(int i) { return {-1, i}; }
  bool isSlot() const { return slot >= 0; }
  bool operator==(const BagPlace&) const = default;
};

enum class BagDrop { Swapped, RefusedLastCreature, Nothing };

class FuzzletBagRules {
 public:
  // (n - 1) / c + 1, never below 1: an empty bag has one page.
  static int PageCount(int records, int perPage);
  // The page before (from the first, the last) and after (from the last, the first).
  static int PreviousPage(int page, int records, int perPage);
  static int NextPage(int page, int records, int perPage);
  // The holder of the record at a place, or null for a place that does not exist.
  static std::shared_ptr<FuzzletData>* RecordAt(DataManager& data, BagPlace place);
  // A record that can be dragged: unlocked, holding a creature the catalog knows.
  static bool CanPick(const FuzzletData* record);
  // Slot records holding a creature.
  static int SlotsHolding(const DataManager& data);
  // Drops the record at from on to: refused when the only slot creature would go to an
  // empty bag cell; nothing for the same place, a missing or locked place or an empty source.
  static BagDrop Drop(DataManager& data, BagPlace from, BagPlace to);
};

}  // namespace fz
