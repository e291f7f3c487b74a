#pragma once
// Each time its object becomes active, deactivates it duration seconds (game time) later.
// Hidden earlier, the count starts again when it is shown again.
#include "engine/core/Component.h"

namespace fz {

class AutoDisable : public Component {
 public:
  explicit AutoDisable(float duration = 1) : duration(duration) {}
  float duration;
  void OnEnable() override;

 private:
  Routine C_Disable();
};

}  // namespace fz
