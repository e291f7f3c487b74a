#pragma once
// One slot of the lucky spinner's wheel, drawn by weight.
#include "game/data/ItemType.h"
#include "game/data/SpinnerSlotType.h"
#include "game/data/Weightable.h"

namespace fz {

struct SpinnerSlotInfo : Weightable {
  SpinnerSlotType slotType = SpinnerSlotType::Gold;
  int value = 0;  // quantity paid; for Star and Boost only shown

  // Star gives the Star item, Diamond gives Diamond, everything else Gold.
  static ItemType SlotTypeToItemType(SpinnerSlotType slotType);
};

}  // namespace fz
