/*
 * Answers the tutorial's questions by reading the player data and the catalog, and keeps no state
 * of its own; GiveEndGifts alone changes the data.
 */
#include "game/tutorial/TutorialRules.h"

#include <algorithm>

#include "game/data/GameCatalog.h"
#include "game/data/SaveRanges.h"
#include "game/tutorial/GamePlayTutorialController.h"

namespace fz {

int TutorialRules::FirstCreatureIndex(const DataManager& data) {
  for (size_t i = 0; i < data.fuzzletDatas.size() && i < 3; ++i)
    if (data.fuzzletDatas[i] && data.fuzzletDatas[i]->hasFuzzlet()) return static_cast<int>(i);
  return -1;
}

// Stricter than FirstCreatureIndex: the slot must also be unlocked and its creature undefeated.
// With slot 0 defeated and slot 1 fit the result is 1.
int TutorialRules::FirstFighterIndex(const DataManager& data) {
  for (size_t i = 0; i < data.fuzzletDatas.size() && i < 3; ++i) {
    const auto& record = data.fuzzletDatas[i];
    if (record && record->isUnlocked && record->hasFuzzlet() && !record->isDefeated) return static_cast<int>(i);
  }
  return -1;
}

bool TutorialRules::EvolutionDone(const FuzzletData& record, const DataContext& ctx) {
  // The order matters: an empty slot answers before its next form or level is asked for. With a
  // next form and a maximum of 10, level 9 gives true and level 10 gives false.
  return !record.hasFuzzlet() || !record.HasNextEvolveForm(ctx) || record.Level() < record.maxLevel(ctx);
}

int TutorialRules::StarterCarrots(const DataContext& ctx) {
  const auto& infos = ctx.Catalog().fuzzletInfos.fuzzletInfos;
  // One carrot per level above the first: a maximum of 10 gives 9, and an empty catalog gives 0.
  return infos.empty() ? 0 : std::max(infos.front().maxLevel - 1, 0);
}

bool TutorialRules::AnyBoostActive(const DataManager& data, const DataContext& ctx) {
  for (const auto& boost : data.battleData->boostUsedDatas)
    if (boost && boost->IsAvailable(ctx)) return true;
  return false;
}

void TutorialRules::GiveEndGifts(DataManager& data, const DataContext& ctx) {
  data.tutorialStage = TutorialStage::Done;
  data.finishTutorialTime = ctx.DeviceNow();
  // A negative stock counts as 0 before the gift: -2 becomes 5, 3 becomes 8, and the sum stops at
  // MAX_COUNT.
  for (const auto& boost : data.battleData->boostDatas)
    if (boost)
      boost->quantity = std::min(std::max(boost->quantity, 0) + GamePlayTutorialController::kGiftBoosts,
                                 SaveRanges::MAX_COUNT);
  data.AddItem(ItemType::Gold, GamePlayTutorialController::kGiftGold);
  data.AddItem(ItemType::Diamond, GamePlayTutorialController::kGiftDiamonds);
}

}  // namespace fz
