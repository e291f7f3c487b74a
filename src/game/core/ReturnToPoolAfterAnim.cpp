/*
 * Polls the animator from a routine started at each spawn and gives the object back once the
 * animation is over; a refused return is only logged.
 */
#include "game/core/ReturnToPoolAfterAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"

namespace fz {

void ReturnToPoolAfterAnim::OnSpawned() {
  if (!animator) animator = gameObject().GetComponent<Animator>();
  StartRoutine(C_WaitForEnd());
}

void ReturnToPoolAfterAnim::OnDespawned() {
  if (onReturnedToPool) onReturnedToPool();
}

Routine ReturnToPoolAfterAnim::C_WaitForEnd() {
  for (;;) {
    // The handle is read anew after each wait because the animator may be gone by then; a null one
    // ends the loop, so the object still goes back.
    Animator* a = animator.get();
    if (!a || a->normalizedTime() >= 1 || a->IsInTransition()) break;
    co_await Wait(kCheckSeconds);
  }
  if (!ObjectPool::Return(&gameObject()))
    Log::Warning("{} was not made by a pool that still exists; it stays where it is", gameObject().path());
}

}  // namespace fz
