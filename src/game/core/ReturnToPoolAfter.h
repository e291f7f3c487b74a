#pragma once
// A pooled effect that goes back by itself: each time its object is taken from the object
// pool, it is given back delay seconds (game time) later.
#include "engine/core/Component.h"
#include "engine/pool/Poolable.h"

namespace fz {

class ReturnToPoolAfter : public Component, public Poolable {
 public:
  explicit ReturnToPoolAfter(float delay = 0.5f) : delay(delay) {}
  float delay;
  void OnSpawned() override;

 private:
  Routine C_Return();
};

}  // namespace fz
