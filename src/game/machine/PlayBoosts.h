#pragma once
// Whether one of the player's timed boosts is in force now, read from the player's boost
// timers. The claw asks for Speed and Strength.
#include "game/data/BoostType.h"

namespace fz {

class PlayBoosts {
 public:
  static bool IsActive(BoostType type);
};

}  // namespace fz
