#include "engine/ui/CanvasGroup.h"

#include <typeinfo>

#include "engine/core/GameObject.h"

namespace fz {

bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
  for (const Transform* t = &obj.transform(); t; t = t->parent()) {
    bool stop = false;
    // Walked in place: every button asks this every frame. The class is final, so its
    // exact type is enough, and far cheaper than a cast through every component.
    for (const auto& c : t->gameObject().components()) {
      const Component& any = *c;
      if (typeid(any) != typeid(CanvasGroup)) continue;
      auto* g = static_cast<CanvasGroup*>(c.get());
      if (!g->isActiveAndEnabled()) continue;
      if (!g->interactable_) return false;
      stop = stop || g->ignoreParentGroups_;
    }
    if (stop) break;
  }
  return true;
}

}  // namespace fz
