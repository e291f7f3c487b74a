#pragma once
// What scripted runs see of the machine: the claw's phase, place, body and holder heights,
// the prizes it holds and whether it is dropping or bouncing; the reset widget; and every prize in the machine
// with its kind, place (world units), rotation (degrees) and object path.
#include <nlohmann/json.hpp>

namespace fz {

class MachineState {
 public:
  // {"state", "x", "y", "swing", "ready", "grabs", "bodyY", "holderY", "held", "clamped",
  // "dropping", "bouncing"}, or null outside the play screen. "swing":
  // the idle sway in degrees (where a grab lands depends on it); "ready": no grab or refill is
  // under way, so a drag moves the claw and GRAB starts a grab; "grabs": grabs ended since
  // the screen opened. Scripts wait for these instead of guessing durations.
  static nlohmann::json Claw();
  // [{"kind", "x", "y", "rotation", "path"}], empty outside the play screen.
  static nlohmann::json Prizes();
  // The HUD's reset widget: {"shown", "anim" ("Idle" or "Highlight"), "text"}, or null.
  static nlohmann::json ResetWidget();
  // True when no prize in the machine moves (a pile still settling pushes prizes about, so
  // a scripted grab aimed at one waits for this).
  static bool PrizesAtRest();
};

}  // namespace fz
