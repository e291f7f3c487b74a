#pragma once
// The little clock of the priced dialog and the machine reset popup: each Tick turns its
// needle (the child "needle") a quarter turn clockwise. With autoRun it ticks by itself once
// a second (game time) while it is active.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fz {

class Transform;

class ClockController : public Component {
 public:
  static constexpr float kTickDegrees = -90;

  Transform* needle = nullptr;
  bool autoRun = false;

  void Tick();

  void Awake() override;
  void OnEnable() override;

 private:
  Routine C_AutoRun();
};

}  // namespace fz
