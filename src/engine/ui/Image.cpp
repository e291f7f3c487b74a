/*
 * Draws an image as a plain fill or as a sprite, with colour effects read from its own object at
 * each draw, and can size its rectangle to the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/GreyEffect.h"
#include "engine/ui/HueEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace fz {

void Image::SetNativeSize() {
  Renderer* r = engine().FindService<Renderer>();
  const SpriteDef* s = r ? r->sprites().Find(sprite_) : nullptr;
  if (!s) return;
  RectTransform& rt = rectTransform();
  // Both anchors go to the lower one, so that sizeDelta is the full size and not an addition to a
  // share of the parent.
  rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
  rt.SetSizeDelta({static_cast<float>(s->w), static_cast<float>(s->h)});
}

void Image::EmitDraws(DrawList& list, const UiDrawContext& ctx) {
  Rect local = rectTransform().rect();
  Affine2 m = LocalToScreen(ctx.worldToScreen);
  Color c = DrawColor(ctx.alpha);
  const std::string& name = override_.empty() ? sprite_ : override_;
  if (name.empty()) {
    list.AddFill(local, m, c, ctx.key, ctx.clip);
    return;
  }
  const SpriteDef* s = ctx.sprites ? ctx.sprites->Get(name) : nullptr;
  if (!s) return;
  ImageEffect fx;
  if (auto* h = gameObject().GetComponent<HueEffect>(); h && h->enabled()) fx = h->effect();
  // Must follow the hue step, which replaces fx as a whole and would wipe grey.
  if (auto* g = gameObject().GetComponent<GreyEffect>(); g && g->enabled()) fx.grey = g->effectFactor();
  if (preserveAspect_ && type_ != Type::Sliced && s->h > 0 && local.h != 0) {
    float aspect = static_cast<float>(s->w) / static_cast<float>(s->h);
    // A 200 x 100 sprite has aspect 2: in a 300 x 300 rectangle it becomes 300 x 150 with y raised
    // by 75; in 400 x 100 it becomes 200 x 100 with x raised by 100.
    if (local.w / local.h > aspect) {
      float w = local.h * aspect;
      local.x += (local.w - w) / 2;
      local.w = w;
    } else {
      float h = local.w / aspect;
      local.y += (local.h - h) / 2;
      local.h = h;
    }
  }
  if (type_ == Type::Filled)
    list.AddFilledSprite(*s, local, m, c, ctx.key, fillAmount_, fillVertical_, fx, ctx.clip);
  else
    list.AddSprite(*s, local, m, c, ctx.key, type_ == Type::Sliced, borderScale_, false, false, fx, ctx.clip);
}

}  // namespace fz
