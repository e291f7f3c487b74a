/*
 * Maps a wheel slot's kind to an item type; Stone and Boost fall through to Gold.
 */
#include "game/data/SpinnerSlotInfo.h"

namespace fz {

ItemType SpinnerSlotInfo::SlotTypeToItemType(SpinnerSlotType slotType) {
  switch (slotType) {
    case SpinnerSlotType::Star: return ItemType::Star;
    case SpinnerSlotType::Diamond: return ItemType::Diamond;
    default: return ItemType::Gold;
  }
}

}  // namespace fz
