/*
 * Finds the player's boost records by type and adds the ones the catalog calls for. Existing
 * records keep their values, except timers that end too far ahead, and records of boosts the
 * catalog does not list are not removed.
 */
#include "game/data/BattleData.h"

#include <algorithm>

#include "game/data/GameCatalog.h"

namespace fz {

const BattleInfo& BattleData::info(const DataContext& ctx) const { return ctx.Catalog().battleInfo; }

BoostData* BattleData::FindBoostData(BoostType type) const {
  for (const auto& b : boostDatas)
    if (b && b->boostType == type) return b.get();
  return nullptr;
}

BoostUsedData* BattleData::FindBoostUsedData(BoostType type) const {
  for (const auto& b : boostUsedDatas)
    if (b && b->boostType == type) return b.get();
  return nullptr;
}

void BattleData::InitIfNeeded(const DataContext& ctx) {
  const auto& boosts = info(ctx).boostInfos;
  // The search also sees records added earlier in this loop, so a type listed twice in the catalog
  // still gets one record.
  for (const BoostInfo& b : boosts)
    if (!FindBoostData(b.boostType)) boostDatas.push_back(std::make_shared<BoostData>(b.boostType, 0));
  DateTime now = ctx.Now();
  for (const BoostInfo& b : boosts)
    if (!FindBoostUsedData(b.boostType)) boostUsedDatas.push_back(std::make_shared<BoostUsedData>(b.boostType, now));
  // A timer from the file never runs longer than a fresh start would (or ten minutes).
  const int longest = std::max(info(ctx).boostDuration, kMaxBoostAheadSeconds);
  // With a boostDuration of 120 the limit is 600 seconds, so a timer ending 900 seconds from now
  // is cut to 600.
  const DateTime latest = now.AddSeconds(longest);
  for (const auto& b : boostUsedDatas)
    if (b && b->timeEnd > latest) b->timeEnd = latest;
}

}  // namespace fz
