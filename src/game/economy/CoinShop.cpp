#include "game/economy/CoinShop.h"

#include "game/data/DataManager.h"

namespace fz {

bool CoinShop::CanAfford(const DataManager& data, const ShopGoldInfo& pack) {
  return data.Diamond() >= pack.diamondCost;
}

bool CoinShop::Buy(DataManager& data, const ShopGoldInfo& pack) {
  if (!CanAfford(data, pack)) return false;
  data.SetDiamond(data.Diamond() - pack.diamondCost);
  // Widened so a large pack stops at the cap instead of wrapping.
  const long long gold = static_cast<long long>(data.Gold()) + pack.goldReceived;
  data.SetGold(gold > DataManager::MAX_GOLD ? DataManager::MAX_GOLD : static_cast<int>(gold));
  return true;
}

}  // namespace fz
