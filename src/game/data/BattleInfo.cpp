/*
 * Answers battle questions by searching the tuning tables in order, where the first matching row
 * wins.
 */
#include "game/data/BattleInfo.h"

#include <algorithm>

namespace fz {

namespace {
// A missing row lists nothing, so an element without a row needs no special case.
bool Lists(const TypeAdvantage* row, StoneType t) {
  return row && std::find(row->attackerTypes.begin(), row->attackerTypes.end(), t) != row->attackerTypes.end();
}
}  // namespace

const TypeAdvantage* BattleInfo::FindTypeAdvantage(StoneType defender) const {
  for (const TypeAdvantage& row : typeAdvantages)
    if (row.defenderType == defender) return &row;
  return nullptr;
}

EffectiveNess BattleInfo::FindEffectiveNess(StoneType attacker, StoneType defender) const {
  // The defender's row is asked first, so two elements that list each other count as Effective
  // both ways.
  if (Lists(FindTypeAdvantage(defender), attacker)) return EffectiveNess::Effective;
  if (Lists(FindTypeAdvantage(attacker), defender)) return EffectiveNess::Weak;
  return EffectiveNess::None;
}

const BoostInfo* BattleInfo::FindBoost(BoostType type) const {
  for (const BoostInfo& b : boostInfos)
    if (b.boostType == type) return &b;
  return nullptr;
}

}  // namespace fz
