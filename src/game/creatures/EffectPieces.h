#pragma once
// The flying pieces of the evolution effect: a picture made under a parent widget, and the
// step of reference pixels that stands for one unit of the effect's paths.
#include <string>

#include "engine/core/Math.h"

namespace fz {

class GameObject;
class Transform;

class EffectPieces {
 public:
  static constexpr float PIXELS_PER_UNIT = 100;
  // A picture of the sprite, size pixels square, at a world point, under parent.
  static GameObject* Make(Transform& parent, const std::string& sprite, float size, Vec3 at);
};

}  // namespace fz
