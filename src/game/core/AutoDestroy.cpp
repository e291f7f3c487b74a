/*
 * Books its object's destruction on enabling, without a delay when duration is zero or less.
 */
#include "game/core/AutoDestroy.h"

#include "engine/core/Engine.h"

namespace fz {

void AutoDestroy::OnEnable() {
  if (duration > 0)
    engine().Destroy(&gameObject(), duration);
  else
    engine().Destroy(&gameObject());
}

}  // namespace fz
