#pragma once
// The stone shop's current offer: a few packages of different elements, drawn anew when
// the offer's period has run out. The packages stay none until the first draw.
#include <memory>

#include "game/data/BagShopStonePackageData.h"
#include "game/data/DataContext.h"
#include "game/data/List.h"
#include "platform/DateTime.h"

namespace fz {

class BagShopStoneData {
 public:
  DateTime lastResetTime;
  bool isCheckedNewPackages = false;  // the shop was opened since the offer was drawn
  List<std::shared_ptr<BagShopStonePackageData>> packageDatas =
      List<std::shared_ptr<BagShopStonePackageData>>::None();

  // When the current offer runs out.
  DateTime nextResetTime(const DataContext& ctx = DataContext::Current()) const;
  // Draws a new offer once now is past nextResetTime: each element at most once.
  void CheckAndResetData(const DataContext& ctx = DataContext::Current());
};

}  // namespace fz
