#pragma once
// One row of the type chart: the elements that are strong against a defending element.
#include <vector>

#include "game/data/StoneType.h"

namespace fz {

struct TypeAdvantage {
  StoneType defenderType = StoneType::Bug;
  std::vector<StoneType> attackerTypes;
};

}  // namespace fz
