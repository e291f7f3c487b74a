/*
 * Tracks the collider the dragged picture is over; a sprite renderer that was already set is kept.
 */
#include "game/creatures/FuzzletDragEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace fz {

void FuzzletDragEffectController::Awake() {
  if (!spriteRenderer) spriteRenderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
}

void FuzzletDragEffectController::OnTriggerEnter2D(Collider2D& other) { lastDragReceiverCollider = &other; }

void FuzzletDragEffectController::OnTriggerExit2D(Collider2D& other) {
  // With overlapping targets the new enter can arrive before the old exit; the comparison keeps
  // the newer target.
  if (lastDragReceiverCollider.get() == &other) lastDragReceiverCollider.reset();
}

}  // namespace fz
