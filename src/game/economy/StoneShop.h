#pragma once
// What the stone shop decides, apart from its popups: buying a package, the video refresh of
// the offer and the countdown text.
#include <cstdint>
#include <string>

#include "game/data/DataContext.h"

namespace fz {

class BagShopStoneData;
class BagShopStonePackageData;
class DataManager;

enum class StonePurchase { Bought, SoldOut, NotEnoughGold, OverCap };

class StoneShop {
 public:
  // Takes the gold, adds the stones and marks the package sold out, or changes nothing:
  // sold out, too little gold, or the stones would pass the 999 a kind holds.
  static StonePurchase Buy(DataManager& data, BagShopStonePackageData& package);
  // A watched video: a new offer at once, counted from now, and already looked at.
  static void RefreshByVideo(BagShopStoneData& shop, const DataContext& ctx = DataContext::Current());
  // "h:mm:ss" while more than a whole hour is left, else "m:ss"; nothing below 0.
  static std::string CountdownText(int64_t secondsLeft);
  // The notice of a refused package that would pass the stone cap.
  static std::string OverCapMessage(const BagShopStonePackageData& package);
};

}  // namespace fz
