/*
 * Follows the target's height in LateUpdate, using the offset measured once in Awake.
 */
#include "game/tutorial/CharacterSkyDiveCameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace fz {

void CharacterSkyDiveCameraController::Awake() {
  if (target) distanceToTarget = target->transform().position().y - transform().position().y;
}

void CharacterSkyDiveCameraController::LateUpdate() {
  if (!target) return;
  Vec3 p = transform().position();
  // Target at 10 and camera at 4 give an offset of 6; a target at 7 then asks for 1, raised to
  // minY if that is higher.
  p.y = std::max(target->transform().position().y - distanceToTarget, minY);
  transform().SetPosition(p);
}

}  // namespace fz
