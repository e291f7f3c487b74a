#pragma once
// Small shared operations of the game.
#include <functional>

#include "engine/routine/Routine.h"

namespace fz {

class FuzzletUtils {
 public:
  // Waits sec seconds of game time, then calls func once. Run it on any component.
  static Routine C_DelayFunc(float sec, std::function<void()> func);
  // The prize kind of a stone: its StoneType value plus 10 (Bug 0 is kind 10, Water 15 is
  // kind 25). Plain ints until the StoneType and ModelType enumerations exist.
  static constexpr int StoneTypeToModelType(int stoneType) { return stoneType + kStoneModelOffset; }
  static constexpr int kStoneModelOffset = 10;
};

}  // namespace fz
