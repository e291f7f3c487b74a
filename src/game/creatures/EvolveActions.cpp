/*
 * Applies an evolution or a release to the player's data. Evolve makes every check, including the
 * random draw, before it changes anything, so a refusal leaves record, stones and unlocked list as
 * they were. After that it spends the stones, unlocks the result, rewrites the record and empties
 * the selection. Release works the same way: refuse first, then pay and reset.
 */
#include "game/creatures/EvolveActions.h"

#include <algorithm>

#include "game/creatures/EvolveRules.h"
#include "game/creatures/EvolveStoneSelection.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

bool EvolveOutcome::failed() const {
  // A refused attempt has no after and so is not a failure; a failure is a draw that kept the same
  // species or gave the failed form.
  return after && (after == before || after->formType() == FormType::FailedForm);
}

std::string EvolveActions::Message(EvolveRefusal refusal) {
  switch (refusal) {
    case EvolveRefusal::NotEnoughStones: return kNotEnoughStones;
    case EvolveRefusal::NeedThreeKinds: return kNeedThreeKinds;
    case EvolveRefusal::NothingToBecome: return "Can't evolve anymore";
    case EvolveRefusal::None: break;
  }
  return "";
}

EvolveOutcome EvolveActions::Evolve(DataManager& data, FuzzletData& record, EvolveStoneSelection& stones,
                                    const DataContext& ctx) {
  EvolveOutcome out;
  const FuzzletInfos& catalog = ctx.Catalog().fuzzletInfos;
  Random& random = ctx.Rng();
  const FuzzletInfo* info = record.info(ctx);
  if (!info || !record.HasNextEvolveForm(ctx)) {
    out.refusal = EvolveRefusal::NothingToBecome;
    return out;
  }
  // The total is checked before the kinds. With 30 needed, slots of 20, 20 and 0 pass here with 40
  // and are refused below for the empty slot.
  if (stones.Total() < info->GetEvolveStoneNeeded()) {
    out.refusal = EvolveRefusal::NotEnoughStones;
    return out;
  }
  if (stones.AnyEmpty()) {
    out.refusal = EvolveRefusal::NeedThreeKinds;
    return out;
  }
  EvolveDraw draw = EvolveRules::Draw(*info, catalog, EvolveRules::IsBeginnerProtected(data, catalog), random);
  if (!draw.result) {
    out.refusal = EvolveRefusal::NothingToBecome;
    return out;
  }
  out.before = info;
  out.after = draw.result;
  out.finalSuccess = draw.finalSuccess;
  for (size_t i = 0; i < stones.slots.size(); ++i) {
    const SelectedStoneInfo& s = stones.slots[i];
    out.stoneTypes[i] = s.stoneType;
    // Stock never drops below zero: 5 owned with 8 selected leaves 0. A stone type the player has
    // no entry for is skipped.
    if (StoneData* owned = data.FindStone(s.stoneType)) owned->quantity = std::max(0, owned->quantity - s.quantity);
  }
  auto& unlocked = data.unlockedFuzzlets;
  // The search keeps ids unique in the list and also tells whether this species is new to the
  // player.
  if (std::find(unlocked.begin(), unlocked.end(), draw.result->id) == unlocked.end()) {
    unlocked.push_back(draw.result->id);
    out.isNew = true;
  }
  // Worked out before the record is rewritten, because it needs the old level along with the old
  // species.
  int level = EvolveRules::NewLevel(*info, draw, record.Level());
  record.exp = 0;
  record.isDefeated = false;
  record.fuzzletId = draw.result->id;
  record.SetLevel(level, random);
  record.didOpenEvolveDialog = false;
  // The selection is emptied only now, after the loop above has read its quantities and copied its
  // types to the outcome.
  stones.ClearSlots();
  stones.x2Stone = StoneType::None;
  return out;
}

int EvolveActions::SlotIndexOf(const DataManager& data, const FuzzletData& record) {
  for (size_t i = 0; i < data.fuzzletDatas.size(); ++i)
    if (data.fuzzletDatas[i].get() == &record) return static_cast<int>(i);
  return -1;
}

ReleaseOutcome EvolveActions::Release(DataManager& data, FuzzletData& record, const DataContext& ctx) {
  ReleaseOutcome out;
  out.slotIndex = SlotIndexOf(data, record);
  const FuzzletInfo* info = record.info(ctx);
  int holding = 0;
  for (const auto& f : data.fuzzletDatas)
    if (f && f->hasFuzzlet()) ++holding;
  // The last creature in the slots cannot be released: with one slot filled, holding is 1 and the
  // call is refused. A record outside the slots has index -1 and escapes this limit.
  if (!info || (out.slotIndex >= 0 && holding <= 1)) {
    out.refused = true;
    return out;
  }
  out.gold = info->sellPrice;
  data.SetGold(data.Gold() + info->sellPrice);
  record.Reset();
  return out;
}

}  // namespace fz
