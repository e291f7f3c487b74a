/*
 * Decides the stone shop's purchases and refreshes its offer without any UI, and builds the texts
 * shown for them. Buy runs every check before it writes anything, so a refused package leaves
 * gold, stones and the sold-out mark untouched.
 */
#include "game/economy/StoneShop.h"

#include <fmt/format.h>

#include "game/data/BagShopStoneData.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"

namespace fz {

StonePurchase StoneShop::Buy(DataManager& data, BagShopStonePackageData& package) {
  if (package.isSoldOut) return StonePurchase::SoldOut;
  if (data.Gold() < package.price) return StonePurchase::NotEnoughGold;
  // No record for this kind counts as 0 owned. Landing exactly on the cap is allowed: with a cap
  // of 999, 990 + 9 is bought and 990 + 10 is refused.
  const StoneData* owned = data.FindStone(package.stoneType);
  // The cap would swallow the rest unpaid-for: refuse the whole package instead.
  if ((owned ? owned->quantity : 0) + package.quantity > DataManager::MAX_STONE) return StonePurchase::OverCap;
  package.isSoldOut = true;
  data.SetGold(data.Gold() - package.price);
  data.AddStone(package.stoneType, package.quantity);
  return StonePurchase::Bought;
}

void StoneShop::RefreshByVideo(BagShopStoneData& shop, const DataContext& ctx) {
  // The stamp must be cleared before the check, which is what makes a new offer due at once.
  shop.lastResetTime = DateTime();
  shop.CheckAndResetData(ctx);
  shop.isCheckedNewPackages = true;
}

std::string StoneShop::CountdownText(int64_t secondsLeft) {
  if (secondsLeft < 0) secondsLeft = 0;
  // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as "1:02:05"; 125 seconds
  // give "2:05".
  const int64_t hours = secondsLeft / 3600, minutes = secondsLeft / 60 % 60, seconds = secondsLeft % 60;
  if (secondsLeft > 3600) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
  return fmt::format("{}:{:02}", minutes, seconds);
}

std::string StoneShop::OverCapMessage(const BagShopStonePackageData& package) {
  return fmt::format("Your bag holds at most {} {} Stones.", DataManager::MAX_STONE, NameOf(package.stoneType));
}

}  // namespace fz
