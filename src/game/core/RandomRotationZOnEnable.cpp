/*
 * Writes only the z Euler angle on enable, so the object's x and y tilt survives.
 */
#include "game/core/RandomRotationZOnEnable.h"

#include "engine/core/Engine.h"

namespace fz {

void RandomRotationZOnEnable::OnEnable() {
  Vec3 e = transform().localEulerAngles();
  e.z = engine().random().Range(zRange.x, zRange.y);
  transform().SetLocalEulerAngles(e);
}

}  // namespace fz
