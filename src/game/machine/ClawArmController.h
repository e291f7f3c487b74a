#pragma once
// Sits on each arm's trigger area of the claw and hands every entry to the claw.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace fz {

class UpdatedClawController;

class ClawArmController : public Component, public ContactListener {
 public:
  Handle<UpdatedClawController> parentClawController;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace fz
