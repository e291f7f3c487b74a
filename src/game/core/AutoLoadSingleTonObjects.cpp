/*
 * The first copy's Awake makes the listed objects; KeepFirst returns false for a later copy, which
 * stops before the loop and so duplicates none.
 */
#include "game/core/AutoLoadSingleTonObjects.h"

#include "engine/core/Engine.h"

namespace fz {

void AutoLoadSingleTonObjects::Awake() {
  if (!KeepFirst(this)) return;
  for (const auto& prefab : singletonObjects)
    if (prefab) engine().Instantiate(*prefab);
}

}  // namespace fz
