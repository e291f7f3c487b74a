/*
 * Measures a rectangle and resizes it through its offsets, which works for stretched and
 * unstretched anchors alike.
 */
#include "engine/ui/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace fz {

Vec2 RectTransformExtensions::GetSize(const RectTransform& rt) {
  Rect r = rt.rect();
  return {r.w, r.h};
}

float RectTransformExtensions::GetWidth(const RectTransform& rt) { return rt.rect().w; }
float RectTransformExtensions::GetHeight(const RectTransform& rt) { return rt.rect().h; }

void RectTransformExtensions::SetSize(RectTransform& rt, Vec2 newSize) {
  Vec2 delta = newSize - GetSize(rt);
  Vec2 pivot = rt.pivot();
  // Going from width 100 to 140 with pivot 0.25 moves the left edge by -10 and the right by +30.
  rt.SetOffsetMin(rt.offsetMin() - Vec2::Scale(delta, pivot));
  rt.SetOffsetMax(rt.offsetMax() + Vec2::Scale(delta, Vec2{1, 1} - pivot));
}

}  // namespace fz
