#pragma once
// How many boosts of one type the player owns.
#include "game/data/BoostType.h"
#include "game/data/DataContext.h"
#include "game/data/GameCatalog.h"
#include "platform/DateTime.h"

namespace fz {

class BoostData {
 public:
  BoostType boostType = BoostType::DoubleDamage;
  int quantity = 0;
  DateTime lastWatchVideoTime;

  BoostData() = default;
  BoostData(BoostType type, int count) : boostType(type), quantity(count) {}

  // The catalog's boost of this type, or none.
  const BoostInfo* info(const DataContext& ctx = DataContext::Current()) const {
    return ctx.Catalog().battleInfo.FindBoost(boostType);
  }
};

}  // namespace fz
