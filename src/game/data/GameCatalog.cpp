/*
 * Looks up catalog rows by linear search in file order, so when two rows share a key the earlier
 * one is returned.
 */
#include "game/data/GameCatalog.h"

namespace fz {

const StoneInfo* GameCatalog::FindStone(StoneType type) const {
  for (const StoneInfo& s : stoneInfos)
    if (s.type == type) return &s;
  return nullptr;
}

const ItemInfo* GameCatalog::FindItem(ItemType type) const {
  for (const ItemInfo& i : itemInfos)
    if (i.type == type) return &i;
  return nullptr;
}

// Both depth and form type must match; there is no fallback to a row that matches only one.
const UnlockFuzzletReward* GameCatalog::FindUnlockReward(int levelEvolution, FormType formType) const {
  for (const UnlockFuzzletReward& r : unlockFuzzletRewards)
    if (r.levelEvolution == levelEvolution && r.formType == formType) return &r;
  return nullptr;
}

}  // namespace fz
