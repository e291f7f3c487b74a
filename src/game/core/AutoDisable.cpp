/*
 * Hides its object from a routine that each enabling starts afresh.
 */
#include "game/core/AutoDisable.h"

#include "engine/core/GameObject.h"

namespace fz {

void AutoDisable::OnEnable() { StartRoutine(C_Disable()); }

Routine AutoDisable::C_Disable() {
  co_await Wait(duration);
  gameObject().SetActive(false);
}

}  // namespace fz
