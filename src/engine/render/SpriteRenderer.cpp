/*
 * Puts a named sprite on the draw list at its object's transform. Enabling registers the component
 * as a source with the Renderer service and disabling removes it; CollectDraws then looks the
 * sprite up by name on each call, so a changed name or reloaded library takes effect without
 * further steps.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace fz {

void SpriteRenderer::OnEnable() { engine().Service<Renderer>().AddSource(this); }

void SpriteRenderer::OnDisable() {
  // The service may already be gone here, so it is looked up without being required.
  if (Renderer* r = engine().FindService<Renderer>()) r->RemoveSource(this);
}

Rect SpriteRenderer::localBounds() const {
  Renderer* r = engine().FindService<Renderer>();
  const SpriteDef* s = r ? r->sprites().Find(sprite_) : nullptr;
  if (!s) return {};
  // 200 pixels at 100 per unit are 2 units; with pivot 0.5 they run from -1 to 1.
  Vec2 size = drawMode_ == DrawMode::Sliced ? size_ : Vec2{s->w / s->ppu, s->h / s->ppu};
  return {-size.x * s->pivot.x, -size.y * s->pivot.y, size.x, size.y};
}

void SpriteRenderer::CollectDraws(DrawList& list, const CameraView& camera) {
  Renderer& r = engine().Service<Renderer>();
  const SpriteDef* s = r.sprites().Get(sprite_);
  if (!s) return;
  const Transform& t = transform();
  // The origin and the tips of both axes are enough to fix the flat map, with rotation and scale
  // included.
  Vec3 o = t.TransformPoint({0, 0, 0}), ex = t.TransformPoint({1, 0, 0}), ey = t.TransformPoint({0, 1, 0});
  // Flipping mirrors about the pivot (the local origin), which also keeps sliced borders right.
  Affine2 flip = Affine2::Scale(flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f);
  Affine2 toScreen = flip.Then(Affine2::FromPoints(o.xy(), ex.xy(), ey.xy())).Then(camera.WorldToScreenMap());
  SortKey key{r.SortingLayerIndex(sortingLayer_), sortingOrder_, o.z};
  list.AddSprite(*s, localBounds(), toScreen, color_, key, drawMode_ == DrawMode::Sliced, 1 / s->ppu, false, false,
                 effect_);
}

}  // namespace fz
