#pragma once
// Delayed calls on any component: the call is dropped when the component's object is
// deactivated or destroyed before its time.
#include <functional>

#include "engine/routine/Routine.h"

namespace fz {

class Component;

class ComponentExtensions {
 public:
  // Calls action after time seconds of game time; stop the returned routine to cancel.
  static RoutineHandle Invoke(Component& component, std::function<void()> action, float time);
};

}  // namespace fz
