/*
 * Decides paging, pick-up and drop for the creature bag on the records alone. Drop finds the
 * holders of both places through RecordAt, checks them and swaps the pointers inside, so no record
 * is copied. Pages count from 0.
 */
#include "game/creatures/FuzzletBagRules.h"

#include <utility>

#include "game/data/DataManager.h"
#include "game/data/FuzzletBagData.h"

namespace fz {

int FuzzletBagRules::PageCount(int records, int perPage) {
  if (perPage <= 0 || records <= 0) return 1;
  // With 12 per page, 12 records give 11 / 12 + 1 = 1 page and 13 give 2.
  return (records - 1) / perPage + 1;
}

int FuzzletBagRules::PreviousPage(int page, int records, int perPage) {
  int count = PageCount(records, perPage);
  return page <= 0 || page >= count ? count - 1 : page - 1;
}

int FuzzletBagRules::NextPage(int page, int records, int perPage) {
  int count = PageCount(records, perPage);
  return page < 0 || page >= count - 1 ? 0 : page + 1;
}

std::shared_ptr<FuzzletData>* FuzzletBagRules::RecordAt(DataManager& data, BagPlace place) {
  if (place.isSlot()) {
    auto i = static_cast<size_t>(place.slot);
    // Points into the list itself, so it must not be kept across a change of the list's size.
    return i < data.fuzzletDatas.size() && data.fuzzletDatas[i] ? &data.fuzzletDatas[i] : nullptr;
  }
  if (place.cell < 0 || !data.fuzzletBagData) return nullptr;
  auto& cells = data.fuzzletBagData->slotDatas;
  auto i = static_cast<size_t>(place.cell);
  if (i >= cells.size() || !cells[i] || !cells[i]->fuzzletData) return nullptr;
  return &cells[i]->fuzzletData;
}

bool FuzzletBagRules::CanPick(const FuzzletData* record) {
  return record && record->isUnlocked && record->hasFuzzlet() && record->info();
}

int FuzzletBagRules::SlotsHolding(const DataManager& data) {
  int n = 0;
  for (const auto& f : data.fuzzletDatas)
    if (f && f->isUnlocked && f->hasFuzzlet()) ++n;
  return n;
}

BagDrop FuzzletBagRules::Drop(DataManager& data, BagPlace from, BagPlace to) {
  if (from == to) return BagDrop::Nothing;
  std::shared_ptr<FuzzletData>* source = RecordAt(data, from);
  std::shared_ptr<FuzzletData>* target = RecordAt(data, to);
  if (!source || !target || !CanPick(source->get()) || !(*target)->isUnlocked) return BagDrop::Nothing;
  bool targetEmpty = !(*target)->hasFuzzlet();
  // Only a move from a slot to an empty bag cell lowers the number of creatures in the slots; a
  // swap with a filled cell or between slots keeps it.
  if (from.isSlot() && !to.isSlot() && targetEmpty && SlotsHolding(data) <= 1) return BagDrop::RefusedLastCreature;
  std::swap(*source, *target);
  return BagDrop::Swapped;
}

}  // namespace fz
