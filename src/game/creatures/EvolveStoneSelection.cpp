/*
 * Moves stones in and out of the slots one at a time and counts them toward the need. PutIn keeps
 * the types distinct by looking for the type's own slot before an empty one, and TakeOut resets a
 * slot at zero so that it can take another type.
 */
#include "game/creatures/EvolveStoneSelection.h"

namespace fz {

int EvolveStoneSelection::Total() const {
  int total = 0;
  for (const SelectedStoneInfo& s : slots)
    if (!s.empty()) total += s.stoneType == x2Stone ? s.quantity * 2 : s.quantity;
  return total;
}

int EvolveStoneSelection::QuantityOf(StoneType type) const {
  for (const SelectedStoneInfo& s : slots)
    if (!s.empty() && s.stoneType == type) return s.quantity;
  return 0;
}

bool EvolveStoneSelection::AnyEmpty() const {
  for (const SelectedStoneInfo& s : slots)
    if (s.empty()) return true;
  return false;
}

int EvolveStoneSelection::PutIn(StoneType type, int owned, int needed) {
  // Tested before the stone is added, so a double stone may overshoot: at 4 of 5 it still goes in
  // and makes 6.
  if (type == StoneType::None || Total() >= needed) return -1;
  int index = -1;
  for (int i = 0; i < kSlots && index < 0; ++i)
    if (slots[static_cast<size_t>(i)].stoneType == type) index = i;
  for (int i = 0; i < kSlots && index < 0; ++i)
    if (slots[static_cast<size_t>(i)].empty()) index = i;
  if (index < 0) return -1;
  SelectedStoneInfo& slot = slots[static_cast<size_t>(index)];
  // Checked before the type is written, so a refusal leaves an empty slot untouched.
  if (slot.quantity >= owned) return -1;
  slot.stoneType = type;
  ++slot.quantity;
  return index;
}

bool EvolveStoneSelection::TakeOut(int index) {
  if (index < 0 || index >= kSlots) return false;
  SelectedStoneInfo& slot = slots[static_cast<size_t>(index)];
  if (slot.empty()) return false;
  if (--slot.quantity <= 0) slot.Reset();
  return true;
}

void EvolveStoneSelection::ClearSlots() {
  for (SelectedStoneInfo& s : slots) s.Reset();
}

}  // namespace fz
