/*
 * Prices and performs the unlocking of a creature slot directly on the player's data. Buy makes
 * all its checks before it changes anything, and it charges the price it is given without asking
 * Price, so the caller passes the amount it has shown.
 */
#include "game/creatures/SlotPurchase.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "game/data/FuzzletInfos.h"

namespace fz {

int SlotPurchase::UnlockedCount(const DataManager& data) {
  return static_cast<int>(std::count_if(data.fuzzletDatas.begin(), data.fuzzletDatas.end(),
                                        [](const auto& f) { return f && f->isUnlocked; }));
}

int SlotPurchase::Price(const DataManager& data, const FuzzletInfos& prices) {
  // The price moves with each purchase: with one slot open it is slot2UnlockPrice, and buying any
  // slot raises the count to 2, which makes the next one cost slot3UnlockPrice.
  return UnlockedCount(data) == 1 ? prices.slot2UnlockPrice : prices.slot3UnlockPrice;
}

std::string SlotPurchase::PriceText(int price) { return price == 0 ? "Free" : std::to_string(price); }

bool SlotPurchase::CanAfford(const DataManager& data, int price) { return data.Diamond() >= price; }

SlotPurchaseResult SlotPurchase::Buy(DataManager& data, int index, int price) {
  if (index < 0 || static_cast<size_t>(index) >= data.fuzzletDatas.size() || !data.fuzzletDatas[index] ||
      data.fuzzletDatas[index]->isUnlocked)
    return SlotPurchaseResult::NotForSale;
  // An exact balance is enough: 50 diamonds at a price of 50 leave 0.
  if (data.Diamond() < price) return SlotPurchaseResult::NotEnoughDiamonds;
  data.SetDiamond(data.Diamond() - price);
  data.fuzzletDatas[index]->isUnlocked = true;
  return SlotPurchaseResult::Bought;
}

}  // namespace fz
