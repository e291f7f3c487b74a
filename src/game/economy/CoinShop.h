#pragma once
// The gold pack purchase: diamonds for gold, both through the player's capped counters (the
// gold stops at its cap, the diamonds are taken in full).
#include "game/data/ShopGoldInfo.h"

namespace fz {

class DataManager;

class CoinShop {
 public:
  static bool CanAfford(const DataManager& data, const ShopGoldInfo& pack);
  // False (nothing charged) when the diamonds do not cover the cost.
  static bool Buy(DataManager& data, const ShopGoldInfo& pack);
};

}  // namespace fz
