/*
 * Makes its object a trigger on the drag layer, adding a collider if needed, so pointer queries
 * find it.
 */
#include "game/creatures/PopupFuzzletBagMouseDragReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace fz {

void PopupFuzzletBagMouseDragReceiver::Awake() {
  gameObject().SetLayer(kLayer);
  collider2D = gameObject().GetComponent<Collider2D>();
  if (!collider2D) collider2D = gameObject().AddComponent<Collider2D>();
  collider2D->SetTrigger(true);
}

}  // namespace fz
