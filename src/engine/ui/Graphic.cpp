/*
 * Gives a graphic its RectTransform, its map to the screen and its final colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace fz {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Affine2 Graphic::LocalToScreen(const Affine2& worldToScreen) const {
  const Transform& t = transform();
  // Three points, the origin and the ends of both unit axes, fix the whole 2D map, rotation and
  // scale included.
  Vec3 o = t.TransformPoint({0, 0, 0}), ex = t.TransformPoint({1, 0, 0}), ey = t.TransformPoint({0, 1, 0});
  return Affine2::FromPoints(o.xy(), ex.xy(), ey.xy()).Then(worldToScreen);
}

Color Graphic::DrawColor(float groupAlpha) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
}

}  // namespace fz
