#include "game/data/SpinnerData.h"

#include "game/data/GameCatalog.h"

namespace fz {

DateTime SpinnerData::nextResetTime(const DataContext& ctx) const {
  return lastResetTime.AddSeconds(ctx.Catalog().spinnerInfo.timeToRefreshSpinner);
}

void SpinnerData::CheckAndResetData(const DataContext& ctx) {
  DateTime now = ctx.Now();
  if (lastSpinDate != now.Date()) {
    lastSpinDate = now.Date();
    spinnedCount = 0;
  }
  if (now > nextResetTime(ctx)) {
    spinnedVideoCount = 0;
    haveNewSpinVideo = true;
    lastResetTime = now;
    GenerateSlots(ctx);
  } else if (slotDatas.size() != ctx.Catalog().spinnerInfo.slotInfos.size()) {
    // A save from before the wheel changed: its slots no longer fit the cells.
    GenerateSlots(ctx);
  }
}

void SpinnerData::GenerateSlots(const DataContext& ctx) {
  const GameCatalog& catalog = ctx.Catalog();
  std::vector<StoneType> pool;
  slotDatas.clear();
  for (const SpinnerSlotInfo& info : catalog.spinnerInfo.slotInfos) {
    SpinnerSlotData slot(info);
    if (info.slotType == SpinnerSlotType::Stone) {
      // More Stone slots than elements would empty the pool: start it again then.
      if (pool.empty())
        for (const StoneInfo& s : catalog.stoneInfos) pool.push_back(s.type);
      if (!pool.empty()) {
        int pick = ctx.Rng().Range(0, static_cast<int>(pool.size()));
        slot.stoneType = pool[pick];
        pool.erase(pool.begin() + pick);
      }
    }
    slotDatas.push_back(slot);
  }
}

}  // namespace fz
