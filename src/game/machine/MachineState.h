#pragma once
// What scripted runs see of the machine: the claw's phase, place, body and holder heights,
// the prizes it holds and whether it is dropping or bouncing; and every prize in the machine
// with its kind, place (world units), rotation (degrees) and object path.
#include <nlohmann/json.hpp>

namespace fz {

class MachineState {
 public:
  // {"state", "x", "y", "bodyY", "holderY", "held", "clamped", "dropping", "bouncing"}, or
  // null outside the play screen.
  static nlohmann::json Claw();
  // [{"kind", "x", "y", "rotation", "path"}], empty outside the play screen.
  static nlohmann::json Prizes();
};

}  // namespace fz
