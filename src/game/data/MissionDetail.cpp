/*
 * Looks up a mission's template by kind in the context's catalog.
 */
#include "game/data/MissionDetail.h"

#include "game/data/GameCatalog.h"

namespace fz {

const MissionItemInfo* MissionDetail::myInfo(const DataContext& ctx) const {
  return ctx.Catalog().missionInfo.Find(type);
}

}  // namespace fz
