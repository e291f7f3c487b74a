/*
 * Replaces the stone shop's offer once its period has passed and otherwise leaves it alone. The
 * new period starts at the moment of the check, so periods missed in the meantime are not made up.
 */
#include "game/data/BagShopStoneData.h"

#include <vector>

#include "game/data/GameCatalog.h"

namespace fz {

DateTime BagShopStoneData::nextResetTime(const DataContext& ctx) const {
  return lastResetTime.AddSeconds(ctx.Catalog().bagShopStoneInfo.timeToRefresh);
}

void BagShopStoneData::CheckAndResetData(const DataContext& ctx) {
  DateTime now = ctx.Now();
  // Strictly later: at exactly nextResetTime the old offer still stands.
  if (!(now > nextResetTime(ctx))) return;
  const GameCatalog& catalog = ctx.Catalog();
  const BagShopStoneInfo& shop = catalog.bagShopStoneInfo;
  packageDatas.clear();
  lastResetTime = now;
  isCheckedNewPackages = false;
  std::vector<StoneType> left;
  for (const StoneInfo& s : catalog.stoneInfos) left.push_back(s.type);
  // With more packages than elements the offer ends when the elements run out.
  for (int i = 0; i < shop.numberOfStonePack && !left.empty(); ++i) {
    int pick = ctx.Rng().Range(0, static_cast<int>(left.size()));
    auto p = std::make_shared<BagShopStonePackageData>();
    p->stoneType = left[pick];
    // Taking the drawn element out of the list is what keeps it from coming up twice in one offer.
    left.erase(left.begin() + pick);
    // The upper bound of Range is exclusive, hence the + 1: a range of 1 to 10 calls Range(1, 11).
    p->quantity = ctx.Rng().Range(shop.numberOfStoneRange.x, shop.numberOfStoneRange.y + 1);
    p->price = p->quantity * shop.pricePerStone;
    packageDatas.push_back(p);
  }
}

}  // namespace fz
