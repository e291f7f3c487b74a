#pragma once
// Buying a locked creature slot with diamonds. The price goes by how many slots are open,
// not by which one is bought: the second open slot costs slot2UnlockPrice, any later one
// slot3UnlockPrice.
#include <string>

namespace fz {

class DataManager;
class FuzzletInfos;

enum class SlotPurchaseResult { Bought, NotEnoughDiamonds, NotForSale };

class SlotPurchase {
 public:
  static int UnlockedCount(const DataManager& data);
  // slot2UnlockPrice while exactly one slot is open, else slot3UnlockPrice.
  static int Price(const DataManager& data, const FuzzletInfos& prices);
  // "Free" for 0, else the number.
  static std::string PriceText(int price);
  static bool CanAfford(const DataManager& data, int price);
  // Pays the price and opens slot index. A slot that is open already or does not exist is
  // not for sale; with too few diamonds nothing is spent.
  static SlotPurchaseResult Buy(DataManager& data, int index, int price);
};

}  // namespace fz
