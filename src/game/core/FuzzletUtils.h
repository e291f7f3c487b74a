#pragma once
// Small shared operations of the game.
#include <functional>

#include "engine/routine/Routine.h"

namespace fz {

class FuzzletUtils {
 public:
  // Waits sec seconds of game time, then calls func once. Run it on any component.
  static Routine C_DelayFunc(float sec, std::function<void()> func);
};

}  // namespace fz
