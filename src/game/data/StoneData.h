#pragma once
// The player's stones of one element (0 to 999). A record exists once a stone of that type
// was ever received, even when the count is back at 0.
#include "game/data/DataContext.h"
#include "game/data/GameCatalog.h"
#include "game/data/StoneType.h"

namespace fz {

class StoneData {
 public:
  StoneType stoneType = StoneType::Bug;
  int quantity = 0;

  StoneData() = default;
  StoneData(StoneType type, int count) : stoneType(type), quantity(count) {}

  // The catalog's stone of this type, or none.
  const StoneInfo* info(const DataContext& ctx = DataContext::Current()) const {
    return ctx.Catalog().FindStone(stoneType);
  }
};

}  // namespace fz
