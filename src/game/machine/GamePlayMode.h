#pragma once
// The play screen's two modes: the normal machine, or a battle whose machine holds stones.
#include <cstdint>

namespace fz {

enum class GamePlayMode : int32_t { Normal = 0, Battle = 1 };

}  // namespace fz
