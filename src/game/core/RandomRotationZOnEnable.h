#pragma once
// Each time its object becomes active, turns it to a uniform random angle about the depth
// axis between zRange.x and zRange.y degrees (both ends possible). Variety for effects.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace fz {

class RandomRotationZOnEnable : public Component {
 public:
  explicit RandomRotationZOnEnable(Vec2 zRange = {0, 360}) : zRange(zRange) {}
  Vec2 zRange;
  void OnEnable() override;
};

}  // namespace fz
