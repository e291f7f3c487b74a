#pragma once
// What scripted runs see of the machine: the claw's phase and place, and every prize in the
// machine with its kind and place (world units), and the reset widget.
#include <nlohmann/json.hpp>

namespace fz {

class MachineState {
 public:
  // {"state", "x", "y"}, or null outside the play screen.
  static nlohmann::json Claw();
  // [{"kind", "x", "y"}], empty outside the play screen.
  static nlohmann::json Prizes();
  // The HUD's reset widget: {"shown", "anim" ("Idle" or "Highlight"), "text"}, or null.
  static nlohmann::json ResetWidget();
};

}  // namespace fz
