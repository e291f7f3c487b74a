#include "game/data/FuzzletBagData.h"

#include "game/data/GameCatalog.h"

namespace fz {

const FuzzletBagInfo& FuzzletBagData::info(const DataContext& ctx) const { return ctx.Catalog().fuzzletBagInfo; }

void FuzzletBagData::InitIfNeeded(const DataContext& ctx) {
  if (slotDatas.isNone()) slotDatas.clear();
  int n = info(ctx).capacity();
  while (slotDatas.count() < n)
    slotDatas.push_back(std::make_shared<FuzzletBagSlotData>(std::make_shared<FuzzletData>(true)));
  for (auto& slot : slotDatas) {
    // A hand-made file can hold a none cell or creature; the bag screens expect both.
    if (!slot) slot = std::make_shared<FuzzletBagSlotData>(std::make_shared<FuzzletData>(true));
    if (!slot->fuzzletData) slot->fuzzletData = std::make_shared<FuzzletData>(true);
    slot->fuzzletData->InitIfNeeded(ctx.Rng());
  }
}

}  // namespace fz
