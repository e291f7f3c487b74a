/*
 * Delays a call by running FuzzletUtils::C_DelayFunc as a routine on the given component, which
 * ties the wait to that component.
 */
#include "game/core/ComponentExtensions.h"

#include "engine/core/Component.h"
#include "game/core/FuzzletUtils.h"

namespace fz {

RoutineHandle ComponentExtensions::Invoke(Component& component, std::function<void()> action, float time) {
  return component.StartRoutine(FuzzletUtils::C_DelayFunc(time, std::move(action)));
}

}  // namespace fz
