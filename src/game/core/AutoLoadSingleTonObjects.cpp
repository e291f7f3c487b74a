#include "game/core/AutoLoadSingleTonObjects.h"

#include "engine/core/Engine.h"

namespace fz {

Handle<AutoLoadSingleTonObjects> AutoLoadSingleTonObjects::ins_;

void AutoLoadSingleTonObjects::Awake() {
  if (ins_) return;
  ins_ = this;
  engine().DontDestroyOnLoad(&gameObject());
  for (const auto& prefab : singletonObjects)
    if (prefab) engine().Instantiate(*prefab);
}

}  // namespace fz
