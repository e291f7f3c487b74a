/*
 * Measures the active children first and then places them from left to right around x = 0, leaving
 * their y alone.
 */
#include "game/ui/ButtonRow.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformExtensions.h"

namespace fz {

void ButtonRow::Arrange(Transform& row, float gap) {
  std::vector<RectTransform*> shown;
  float total = 0;
  for (Transform* child : row.children()) {
    if (!child->gameObject().activeSelf()) continue;
    RectTransform& rt = RectTransform::Of(child->gameObject());
    shown.push_back(&rt);
    total += RectTransformExtensions::GetWidth(rt);
  }
  if (shown.empty()) return;
  total += gap * static_cast<float>(shown.size() - 1);
  // Widths 100 and 60 with gap 20 total 180, so x starts at -90; with pivots at 0.5 the children
  // land at -40 and 60.
  float x = -total / 2;
  for (RectTransform* rt : shown) {
    float w = RectTransformExtensions::GetWidth(*rt);
    Vec2 p = rt->anchoredPosition();
    rt->SetAnchoredPosition({x + w * rt->pivot().x, p.y});
    x += w + gap;
  }
}

}  // namespace fz
