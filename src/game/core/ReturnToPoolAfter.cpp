/*
 * Starts one timed routine per spawn, which hands the object back to its pool; a refused return is
 * only logged, and the object stays in the scene.
 */
#include "game/core/ReturnToPoolAfter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"

namespace fz {

void ReturnToPoolAfter::OnSpawned() { StartRoutine(C_Return()); }

Routine ReturnToPoolAfter::C_Return() {
  co_await Wait(delay);
  if (!ObjectPool::Return(&gameObject()))
    Log::Warning("{} was not made by a pool that still exists; it stays where it is", gameObject().path());
}

}  // namespace fz
