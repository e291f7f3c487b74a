#pragma once
// Creates the long-lived objects at start: the first one made registers itself, survives
// scene changes and makes one copy of each template set in singletonObjects, in list
// order. A later one removes itself, so the splash scene can be entered again safely.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Prefab.h"

namespace fz {

class AutoLoadSingleTonObjects : public Component, public PersistentSingleton<AutoLoadSingleTonObjects> {
 public:
  std::vector<std::optional<Prefab>> singletonObjects;  // designer-set; unset ones are skipped

  static AutoLoadSingleTonObjects* ins() { return registered(); }
  void Awake() override;
};

}  // namespace fz
