#pragma once
// Greys out the Image on the same object: effectFactor 0 leaves it, 1 is fully grey (stones
// the player has none of).
#include "engine/core/Component.h"

namespace fz {

class GreyEffect : public Component {
 public:
  float effectFactor() const { return effectFactor_; }
  void SetEffectFactor(float f) { effectFactor_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

 private:
  float effectFactor_ = 0;
};

}  // namespace fz
