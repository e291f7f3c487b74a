#pragma once
// One package of the stone shop's offer: stones of one element for a gold price, sold once.
#include "game/data/StoneType.h"

namespace fz {

class BagShopStonePackageData {
 public:
  bool isSoldOut = false;
  StoneType stoneType = StoneType::Bug;
  int quantity = 0;
  int price = 0;  // gold
};

}  // namespace fz
