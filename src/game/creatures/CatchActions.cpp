/*
 * Decides where a caught creature goes and carries out the player's choice on the data. Decide
 * only looks and returns a place with an index; the caller then uses the matching place, replace
 * or release function. The search functions return -1 for "none", and null records are passed
 * over.
 */
#include "game/creatures/CatchActions.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

bool CatchActions::CanCatch(const DataManager& data, int fuzzletId) {
  // Until the tutorial is done, the unlocked list is not consulted at all.
  if (data.tutorialStage != TutorialStage::Done) return true;
  const auto& ids = data.unlockedFuzzlets;
  return std::find(ids.begin(), ids.end(), fuzzletId) != ids.end();
}

int CatchActions::FindFreeSlot(const DataManager& data) {
  for (size_t i = 0; i < data.fuzzletDatas.size(); ++i) {
    const auto& f = data.fuzzletDatas[i];
    if (f && f->isUnlocked && !f->hasFuzzlet()) return static_cast<int>(i);
  }
  return -1;
}

bool CatchActions::AllSlotsUnlocked(const DataManager& data) {
  // A null record counts as locked, and an empty list counts as all unlocked.
  return std::all_of(data.fuzzletDatas.begin(), data.fuzzletDatas.end(),
                     [](const auto& f) { return f && f->isUnlocked; });
}

int CatchActions::FindFreeBagCell(const DataManager& data) {
  const auto& cells = data.fuzzletBagData->slotDatas;
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] && cells[i]->fuzzletData && !cells[i]->fuzzletData->hasFuzzlet()) return static_cast<int>(i);
  return -1;
}

CatchDecision CatchActions::Decide(const DataManager& data) {
  if (int slot = FindFreeSlot(data); slot >= 0) return {CatchPlace::Slot, slot};
  // The bag is considered only once no slot is locked. With two full slots, one locked slot and an
  // empty bag, the answer is still Replace.
  if (AllSlotsUnlocked(data))
    if (int cell = FindFreeBagCell(data); cell >= 0) return {CatchPlace::Bag, cell};
  return {CatchPlace::Replace, -1};
}

void CatchActions::PlaceInSlot(FuzzletData& record, int fuzzletId, const DataContext& ctx) {
  record.fuzzletId = fuzzletId;
  record.RandomAttackAndHp(ctx.Rng());
}

void CatchActions::PlaceFresh(FuzzletData& record, int fuzzletId, const DataContext& ctx) {
  // Reset has to come first, since it would otherwise wipe the new id and stats.
  record.Reset();
  record.fuzzletId = fuzzletId;
  record.RandomAttackAndHp(ctx.Rng());
}

int CatchActions::ReplaceSlot(DataManager& data, int index, int fuzzletId, bool boughtSlot, const DataContext& ctx) {
  if (index < 0 || static_cast<size_t>(index) >= data.fuzzletDatas.size() || !data.fuzzletDatas[index]) return 0;
  FuzzletData& record = *data.fuzzletDatas[index];
  // The price is looked up before PlaceFresh overwrites the record, as the old species is not
  // known afterwards. An empty slot, or a species without info, pays 0.
  const FuzzletInfo* released = record.hasFuzzlet() ? record.info(ctx) : nullptr;
  int price = released ? released->sellPrice : 0;
  PlaceFresh(record, fuzzletId, ctx);
  // The creature is already placed here; a bought slot only skips the payment.
  if (boughtSlot) return 0;
  data.SetGold(data.Gold() + price);
  return price;
}

int CatchActions::Release(DataManager& data, const FuzzletInfo& info) {
  data.SetGold(data.Gold() + info.sellPrice);
  return info.sellPrice;
}

}  // namespace fz
