#pragma once
// One generated slot of the player's spinner wheel: the catalog slot it was copied from,
// plus the element a Stone slot pays.
#include "game/data/SpinnerSlotInfo.h"
#include "game/data/StoneType.h"

namespace fz {

struct SpinnerSlotData : SpinnerSlotInfo {
  StoneType stoneType = StoneType::Bug;

  SpinnerSlotData() = default;
  explicit SpinnerSlotData(const SpinnerSlotInfo& from) : SpinnerSlotInfo(from) {}
};

}  // namespace fz
