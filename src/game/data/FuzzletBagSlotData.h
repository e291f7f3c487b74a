#pragma once
// One cell of the creature bag.
#include <memory>

#include "game/data/FuzzletData.h"

namespace fz {

class FuzzletBagSlotData {
 public:
  std::shared_ptr<FuzzletData> fuzzletData = std::make_shared<FuzzletData>();
  int slotId = 0;  // always 0; kept in the file

  FuzzletBagSlotData() = default;
  explicit FuzzletBagSlotData(std::shared_ptr<FuzzletData> data) : fuzzletData(std::move(data)) {}
};

}  // namespace fz
