/*
 * Writes alpha to one component at most: a canvas group wins over a graphic, and a target with
 * neither is left unchanged.
 */
#include "game/creatures/AnimatorAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace fz {

void AnimatorAlpha::Write(GameObject& target, float alpha) {
  if (auto* group = target.GetComponent<CanvasGroup>()) {
    group->SetAlpha(alpha);
  } else if (auto* g = target.GetComponent<Graphic>()) {
    // The whole colour is read first so that red, green and blue are kept.
    Color c = g->color();
    c.a = alpha;
    g->SetColor(c);
  }
}

}  // namespace fz
