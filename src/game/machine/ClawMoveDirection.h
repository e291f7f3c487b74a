#pragma once
// A direction the claw's physics-step motion is asked to go, and its unit vector.
#include <cstdint>

#include "engine/core/Math.h"

namespace fz {

enum class ClawMoveDirection : int32_t { Undirected = 0, Left = 1, Right = 2, Down = 3, Up = 4 };

constexpr Vec2 DirectionVector(ClawMoveDirection d) {
  switch (d) {
    case ClawMoveDirection::Left: return {-1, 0};
    case ClawMoveDirection::Right: return {1, 0};
    case ClawMoveDirection::Down: return {0, -1};
    case ClawMoveDirection::Up: return {0, 1};
    default: return {0, 0};
  }
}

}  // namespace fz
