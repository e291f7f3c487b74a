#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace fz {

bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
  for (const Transform* t = &obj.transform(); t; t = t->parent()) {
    bool stop = false;
    // Walked in place: every button asks this every frame.
    for (const auto& c : t->gameObject().components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->isActiveAndEnabled()) continue;
      if (!g->interactable_) return false;
      stop = stop || g->ignoreParentGroups_;
    }
    if (stop) break;
  }
  return true;
}

}  // namespace fz
