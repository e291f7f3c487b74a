#pragma once
// What the machine holds and what a grab does: normal prizes and rewards, or battle stones
// that become attacks.
#include <cstdint>

namespace fz {

enum class GamePlayMode : int32_t { Normal = 0, Battle = 1 };

inline const char* GamePlayModeName(GamePlayMode mode) { return mode == GamePlayMode::Battle ? "Battle" : "Normal"; }

}  // namespace fz
