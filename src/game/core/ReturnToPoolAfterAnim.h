#pragma once
// A pooled effect that goes back when its animation has played: checked at once and then
// every 0.1 s, it is given back as soon as the current state reaches its end or a
// transition begins. onReturnedToPool runs each time it goes back.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/pool/Poolable.h"

namespace fz {

class Animator;

class ReturnToPoolAfterAnim : public Component, public Poolable {
 public:
  static constexpr float kCheckSeconds = 0.1f;
  std::function<void()> onReturnedToPool;
  Handle<Animator> animator;  // the object's own when unset

  void OnSpawned() override;
  void OnDespawned() override;

 private:
  Routine C_WaitForEnd();
};

}  // namespace fz
