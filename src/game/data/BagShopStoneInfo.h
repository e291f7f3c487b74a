#pragma once
// Stone shop tuning: packages per offer, stones per package (x to y inclusive), the gold
// price per stone and the length of an offer in seconds.
#include "game/data/Vector2Int.h"

namespace fz {

struct BagShopStoneInfo {
  Vector2Int numberOfStoneRange{1, 10};
  int pricePerStone = 5;
  int numberOfStonePack = 4;
  int refreshPrice = 5;  // kept with the record; the offer is refreshed by video only
  int timeToRefresh = 3600;
};

}  // namespace fz
