/*
 * Answers which elements beat a given one and which it beats, both from the same chart, and holds
 * the element choice that popups switch around. If the row of A lists attackers B and C,
 * Stronger(A) gives B and C, while Weaker(B) includes A.
 */
#include "game/creatures/ElementMatchups.h"

#include <algorithm>
#include <utility>

#include "game/data/BattleInfo.h"

namespace fz {

ElementTriple ElementTriple::Of(const std::vector<StoneType>& types) {
  ElementTriple t;
  if (!types.empty()) t.currentType = types[0];
  if (types.size() > 1) t.leftType = types[1];
  if (types.size() > 2) t.rightType = types[2];
  return t;
}

// The two elements trade places, so none is lost and a second call undoes the first.
void ElementTriple::SwapLeft() { std::swap(currentType, leftType); }
void ElementTriple::SwapRight() { std::swap(currentType, rightType); }

std::vector<StoneType> ElementMatchups::Stronger(StoneType type, const BattleInfo& chart) {
  // An element without a row yields an empty list.
  const TypeAdvantage* row = chart.FindTypeAdvantage(type);
  return row ? row->attackerTypes : std::vector<StoneType>{};
}

std::vector<StoneType> ElementMatchups::Weaker(StoneType type, const BattleInfo& chart) {
  std::vector<StoneType> out;
  for (const TypeAdvantage& row : chart.typeAdvantages)
    if (std::find(row.attackerTypes.begin(), row.attackerTypes.end(), type) != row.attackerTypes.end())
      out.push_back(row.defenderType);
  return out;
}

}  // namespace fz
