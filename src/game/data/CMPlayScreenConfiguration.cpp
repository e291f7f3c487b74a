/*
 * Linear searches over the prize rows, plus a clamped lookup in the refill timer list.
 */
#include "game/data/CMPlayScreenConfiguration.h"

#include <algorithm>

namespace fz {

const ModelTemplate* CMPlayScreenConfiguration::FindTemplate(ModelType type) const {
  const ModelRateRewardMap* row = FindRow(type);
  return row ? row->Find(type) : nullptr;
}

const ModelRateRewardMap* CMPlayScreenConfiguration::FindRow(ModelType type) const {
  for (const ModelRateRewardMap& row : modelGenerationList)
    if (row.Find(type)) return &row;
  return nullptr;
}

int CMPlayScreenConfiguration::ResetTimerAt(int count) const {
  if (resetTimerList.empty()) return 0;
  // With three entries, a count of 5 reads index 2 and a count of -1 reads index 0.
  int i = std::clamp(count, 0, static_cast<int>(resetTimerList.size()) - 1);
  return resetTimerList[static_cast<size_t>(i)];
}

}  // namespace fz
