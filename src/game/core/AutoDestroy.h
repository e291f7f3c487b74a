#pragma once
// Each time its object becomes active, destroys the object duration seconds (game time)
// later. The destroy is booked on the engine, so hiding the object meanwhile does not
// call it off.
#include "engine/core/Component.h"

namespace fz {

class AutoDestroy : public Component {
 public:
  explicit AutoDestroy(float duration = 1) : duration(duration) {}
  float duration;
  void OnEnable() override;
};

}  // namespace fz
