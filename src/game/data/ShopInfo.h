#pragma once
// The coin shop's gold packs, in display order.
#include <vector>

#include "game/data/ShopGoldInfo.h"

namespace fz {

struct ShopInfo {
  std::vector<ShopGoldInfo> shopGoldInfos;
};

}  // namespace fz
