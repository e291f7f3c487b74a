#pragma once
// The claw's phase: at rest following the drag, descending, closing, rising.
#include <cstdint>

namespace fz {

enum class ClawMovementState : int32_t { NonVertical = 0, Anchor = 1, Clamping = 2, Drag = 3 };

}  // namespace fz
