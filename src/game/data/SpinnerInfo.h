#pragma once
// The lucky spinner's wheel (slots in wheel order), its refresh period and the star payout.
#include <vector>

#include "game/data/SpinnerSlotInfo.h"

namespace fz {

struct SpinnerInfo {
  std::vector<SpinnerSlotInfo> slotInfos;
  int timeToRefreshSpinner = 0;  // seconds
  int starRewardGoldQuantity = 0;
  int starRandomStoneQuantity = 0;
};

}  // namespace fz
