/*
 * Forwards trigger entries on an arm to the claw, and drops them while no claw is linked.
 */
#include "game/machine/ClawArmController.h"

#include "game/machine/UpdatedClawController.h"

namespace fz {

void ClawArmController::OnTriggerEnter2D(Collider2D& other) {
  if (parentClawController) parentClawController->OnArmTriggerEnter2D(other);
}

}  // namespace fz
