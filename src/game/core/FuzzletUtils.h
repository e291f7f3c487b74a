#pragma once
// Small shared operations of the game.
#include <functional>

#include "engine/routine/Routine.h"
#include "game/data/ModelType.h"
#include "game/data/StoneType.h"

namespace fz {

class FuzzletUtils {
 public:
  // Waits sec seconds of game time, then calls func once. Run it on any component.
  static Routine C_DelayFunc(float sec, std::function<void()> func);
  // The prize kind of a stone: its StoneType value plus 10 (Bug 0 is kind 10, Water 15 is
  // kind 25).
  static constexpr ModelType StoneTypeToModelType(StoneType stoneType) { return ModelTypeOfStone(stoneType); }
};

}  // namespace fz
