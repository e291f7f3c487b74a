#pragma once
// The stones put into the three slots of the evolution popup, and the double stone. The
// slots always hold three different types; a stone moves one at a time. The double stone
// counts twice but costs one.
#include <array>

#include "game/creatures/SelectedStoneInfo.h"

namespace fz {

class EvolveStoneSelection {
 public:
  static constexpr int kSlots = 3;

  std::array<SelectedStoneInfo, kSlots> slots;
  StoneType x2Stone = StoneType::None;

  // The count toward the stones needed: each slot's quantity, doubled for the double stone.
  int Total() const;
  // What a slot of this type holds (0 when no slot holds it).
  int QuantityOf(StoneType type) const;
  bool AnyEmpty() const;
  // One stone of the type into its slot (or the first empty one). -1 and nothing changes
  // when the need is already reached, no slot can take the type, or every owned stone of
  // the type is already in; else the slot's index.
  int PutIn(StoneType type, int owned, int needed);
  // One stone out of the slot; it empties at 0. False when it was empty already.
  bool TakeOut(int index);
  // Every slot empty (the double stone stays).
  void ClearSlots();
};

}  // namespace fz
