#pragma once
// The creature bag: numberOfPage x numberOfItemPerPage cells of the catalog, unlocked and
// empty when new. A bag that is bigger than the catalog's size keeps all its cells.
#include <memory>

#include "game/data/DataContext.h"
#include "game/data/FuzzletBagSlotData.h"
#include "game/data/List.h"

namespace fz {

struct FuzzletBagInfo;

class FuzzletBagData {
 public:
  List<std::shared_ptr<FuzzletBagSlotData>> slotDatas = List<std::shared_ptr<FuzzletBagSlotData>>::None();

  const FuzzletBagInfo& info(const DataContext& ctx = DataContext::Current()) const;
  // Fills the bag up to the catalog's size with empty unlocked cells and draws stats for
  // creatures that have none.
  void InitIfNeeded(const DataContext& ctx = DataContext::Current());
};

}  // namespace fz
