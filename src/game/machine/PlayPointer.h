#pragma once
// The primary pointer as the machine sees it: its world position and whether it lies over a
// UI element (then the machine ignores it).
#include "engine/core/Math.h"

namespace fz {

class Engine;

class PlayPointer {
 public:
  static Vec2 WorldPosition(Engine& engine);
  static bool IsOverUI(Engine& engine);
};

}  // namespace fz
