#pragma once
// Sits on the claw's holder: hands the entries to and exits from its trigger area, and its
// solid contacts, to the claw.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace fz {

class UpdatedClawController;

class ClawHolderController : public Component, public ContactListener {
 public:
  Handle<UpdatedClawController> parentClawController;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace fz
