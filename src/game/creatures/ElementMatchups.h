#pragma once
// A creature's elements as its popups show them: the current element with up to two others
// to switch to (ElementTriple), and the matchups of an element from the type chart: the
// stronger elements are the attackers of its own row, the weaker ones the defenders of the
// rows that list it among their attackers.
#include <vector>

#include "game/data/StoneType.h"

namespace fz {

struct BattleInfo;

struct ElementTriple {
  StoneType currentType = StoneType::None;
  StoneType leftType = StoneType::None;
  StoneType rightType = StoneType::None;

  // Element 0 current, 1 left, 2 right; None where absent.
  static ElementTriple Of(const std::vector<StoneType>& types);
  void SwapLeft();
  void SwapRight();
};

class ElementMatchups {
 public:
  static std::vector<StoneType> Stronger(StoneType type, const BattleInfo& chart);
  static std::vector<StoneType> Weaker(StoneType type, const BattleInfo& chart);
};

}  // namespace fz
