#pragma once
// The creature picture that follows the finger while the bag moves a creature. Its trigger
// area remembers the drop target it is over (lastDragReceiverCollider) and forgets it when
// it leaves that same target, so the bag reads where it was dropped on release.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace fz {

class Collider2D;
class SpriteRenderer;

class FuzzletDragEffectController : public Component, public ContactListener {
 public:
  SpriteRenderer* spriteRenderer = nullptr;
  Handle<Collider2D> lastDragReceiverCollider;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace fz
