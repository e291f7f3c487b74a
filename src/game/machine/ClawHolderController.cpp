/*
 * Passes the holder's trigger entries, trigger exits and solid contacts to matching methods of the
 * claw. It keeps no state, and events are dropped while no claw is linked.
 */
#include "game/machine/ClawHolderController.h"

#include "game/machine/UpdatedClawController.h"

namespace fz {

void ClawHolderController::OnTriggerEnter2D(Collider2D& other) {
  if (parentClawController) parentClawController->OnClawHolderTriggerEnter2D(other);
}

void ClawHolderController::OnTriggerExit2D(Collider2D& other) {
  if (parentClawController) parentClawController->OnClawHolderTriggerExit2D(other);
}

void ClawHolderController::OnCollisionEnter2D(const Collision2D& collision) {
  if (parentClawController) parentClawController->OnClawHolderCollisionEnter2D(collision);
}

}  // namespace fz
