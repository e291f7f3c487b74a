#pragma once
// The hash of a run's final state that a recorded session and its replays are compared
// by: 64-bit FNV-1a over the state's keys that the game's own play decides (frame, time,
// scene, mode, the player's data, the claw, the prizes, the popups, the shown objects,
// the creatures), as canonical JSON. Left out is what the platform hands out and a window
// and a headless run differ in: the log, the files, the sounds, the notifications and the
// notification ids the data keeps.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fz {

class StateHash {
 public:
  static const std::vector<std::string>& Keys();
  // 16 hexadecimal digits.
  static std::string Of(nlohmann::json state);
};

}  // namespace fz
