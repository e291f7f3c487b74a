#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SpriteLibrary.h"

namespace fz {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f); }

SDL_Texture* MakeTexture(SDL_Renderer* r, SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Output-pixel rectangle covering a reference-pixel rectangle.
SDL_Rect ToOutput(const Rect& r, const Letterbox& lb) {
  Vec2 a = lb.ReferenceToWindow({r.x, r.y}), b = lb.ReferenceToWindow({r.x + r.w, r.y + r.h});
  int x0 = static_cast<int>(std::floor(a.x)), y0 = static_cast<int>(std::floor(a.y));
  int x1 = static_cast<int>(std::ceil(b.x)), y1 = static_cast<int>(std::ceil(b.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const SpriteLibrary& sprites, std::string fontDir)
    : renderer_(renderer), sprites_(sprites), text_(std::make_unique<SdlTextCache>(renderer, std::move(fontDir))) {
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* w = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (w) {
    SDL_FillRect(w, nullptr, 0xFFFFFFFFu);
    white_ = MakeTexture(renderer_, w);
    SDL_FreeSurface(w);
  }
}

SdlRenderBackend::~SdlRenderBackend() {
  DropTextures();
  if (sky_.texture) SDL_DestroyTexture(sky_.texture);
  if (white_) SDL_DestroyTexture(white_);
  text_.reset();
}

void SdlRenderBackend::DropTextures() {
  for (auto& a : atlases_)
    if (a.surface) SDL_FreeSurface(a.surface);
  atlases_.clear();
  for (auto& [k, t] : sprites_textures_) SDL_DestroyTexture(t);
  sprites_textures_.clear();
  for (auto& [k, t] : effects_) SDL_DestroyTexture(t);
  effects_.clear();
}

int SdlRenderBackend::decodedAtlases() const {
  int n = 0;
  for (const Atlas& a : atlases_) n += a.surface != nullptr;
  return n;
}

SDL_Surface* SdlRenderBackend::AtlasSurface(int index) {
  if (generation_ != sprites_.generation()) {
    DropTextures();
    generation_ = sprites_.generation();
  }
  const auto& paths = sprites_.atlasPaths();
  if (index < 0 || index >= static_cast<int>(paths.size())) return nullptr;
  if (atlases_.size() < paths.size()) atlases_.resize(paths.size());
  Atlas& a = atlases_[static_cast<size_t>(index)];
  a.idleFrames = 0;
  if (a.surface || a.failed) return a.surface;
  SDL_Surface* loaded = IMG_Load(paths[static_cast<size_t>(index)].c_str());
  ++decodes_;
  if (loaded && loaded->format->format == SDL_PIXELFORMAT_RGBA32) {
    a.surface = loaded;  // an atlas is 64 MiB of pixels: no second copy when it is already RGBA
  } else if (loaded) {
    a.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  if (!a.surface) {
    a.failed = true;
    Log::Error("atlas {} cannot be loaded ({}); its sprites draw as nothing", paths[static_cast<size_t>(index)],
               IMG_GetError());
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(a.surface, SDL_BLENDMODE_NONE);  // cut out as they are
  return a.surface;
}

namespace {
// The sprite's pixels as a surface of their own; null when they lie outside the atlas.
SDL_Surface* Cut(SDL_Surface* atlas, const SpriteDef& s) {
  if (!atlas || s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > atlas->w || s.y + s.h > atlas->h)
    return nullptr;
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!part) return nullptr;
  SDL_Rect from{s.x, s.y, s.w, s.h};
  SDL_BlitSurface(atlas, &from, part, nullptr);
  return part;
}

// A variant's key: the sprite and its quantized effect.
std::tuple<std::string, float, float, float, float> EffectKey(const SpriteDef& s, const ImageEffect& q) {
  return {s.name, q.grey, q.hueShift, q.saturation, q.brightness};
}
}  // namespace

SDL_Texture* SdlRenderBackend::SpriteTexture(const SpriteDef& s) {
  if (generation_ == sprites_.generation())
    if (auto it = sprites_textures_.find(&s); it != sprites_textures_.end()) return it->second;
  SDL_Surface* part = Cut(AtlasSurface(s.atlas), s);
  SDL_Texture* t = part ? MakeTexture(renderer_, part) : nullptr;
  if (part) SDL_FreeSurface(part);
  sprites_textures_[&s] = t;  // null too: a sprite that cannot be cut is not tried again
  return t;
}

SDL_Texture* SdlRenderBackend::EffectTexture(const SpriteDef& s, const ImageEffect& effect) {
  ImageEffect q = effect.Quantized();
  auto key = EffectKey(s, q);
  if (generation_ == sprites_.generation())
    if (auto it = effects_.find(key); it != effects_.end()) return it->second;
  SDL_Surface* part = Cut(AtlasSurface(s.atlas), s);
  if (!part) return nullptr;
  SDL_LockSurface(part);
  q.Apply(static_cast<uint8_t*>(part->pixels), part->w, part->h, part->pitch);
  SDL_UnlockSurface(part);
  SDL_Texture* t = MakeTexture(renderer_, part);
  SDL_FreeSurface(part);
  effects_[key] = t;
  return t;
}

SDL_Texture* SdlRenderBackend::ItemTexture(const DrawItem& it) {
  return it.effect.IsIdentity() ? SpriteTexture(*it.sprite) : EffectTexture(*it.sprite, it.effect);
}

bool SdlRenderBackend::HasItemTexture(const DrawItem& it) const {
  if (generation_ != sprites_.generation()) return false;
  if (it.effect.IsIdentity()) return sprites_textures_.count(it.sprite) != 0;
  return effects_.count(EffectKey(*it.sprite, it.effect.Quantized())) != 0;
}

// The frame's sprites without a texture, cut atlas by atlas so that each atlas is decoded
// once and let go right after (sprites of different atlases interleave in drawing order).
void SdlRenderBackend::CutByAtlas(const DrawList& list) {
  uncut_.clear();
  for (const DrawItem& it : list.items())
    if (it.kind == DrawItem::Kind::Sprite && it.sprite && !HasItemTexture(it)) uncut_.push_back(&it);
  std::stable_sort(uncut_.begin(), uncut_.end(),
                   [](const DrawItem* a, const DrawItem* b) { return a->sprite->atlas < b->sprite->atlas; });
  for (size_t i = 0; i < uncut_.size(); ++i) {
    if (i > 0 && uncut_[i]->sprite->atlas != uncut_[i - 1]->sprite->atlas) ReleaseAtlases();
    ItemTexture(*uncut_[i]);
  }
  ReleaseAtlases();
}

void SdlRenderBackend::ReleaseAtlases() {
  for (Atlas& a : atlases_)
    if (a.surface) {
      SDL_FreeSurface(a.surface);
      a.surface = nullptr;
    }
}

void SdlRenderBackend::DrawQuad(SDL_Texture* tex, const Rect& src, const Rect& local, const Affine2& m, bool flipX,
                                bool flipY, float r, float g, float b, float a, bool keepSize) {
  Vec2 p0 = m.Apply({local.x, local.y});
  Vec2 sx = m.ApplyVector({local.w, 0}), sy = m.ApplyVector({0, local.h});
  float w = sx.Length(), h = sy.Length();
  if (w < 0.01f || h < 0.01f) return;
  // A map that keeps handedness turns local y-up into screen y-down, so its cross is negative.
  bool mirrored = sx.x * sy.y - sx.y * sy.x > 0;
  Vec2 along = mirrored ? -sx : sx;
  double angle = std::atan2(along.y, along.x) * kRad2Deg;
  Vec2 c = p0 + (sx + sy) * 0.5f;
  int flip = ((flipX != mirrored) ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(tex, Byte(r), Byte(g), Byte(b));
  SDL_SetTextureAlphaMod(tex, Byte(a));
  SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w), static_cast<int>(src.h)};
  if (std::fabs(angle) < 0.01 && flip == 0) {
    // Whole pixels keep unrotated UI crisp: pieces meet edge to edge, texts keep their size.
    float x0 = std::round(c.x - w / 2), y0 = std::round(c.y - h / 2);
    SDL_FRect d{x0, y0, std::round(c.x + w / 2) - x0, std::round(c.y + h / 2) - y0};
    if (keepSize) d = {x0, y0, std::round(w), std::round(h)};
    SDL_RenderCopyF(renderer_, tex, &s, &d);
  } else {
    SDL_FRect d{c.x - w / 2, c.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer_, tex, &s, &d, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

void SdlRenderBackend::DrawItemNow(const DrawList& list, const DrawItem& it, const Affine2& toOutput,
                                   float outputScale) {
  Affine2 m = it.toScreen.Then(toOutput);
  Color c = it.color;
  switch (it.kind) {
    case DrawItem::Kind::Fill:
      if (white_) DrawQuad(white_, {0, 0, 1, 1}, it.local, m, false, false, c.r, c.g, c.b, c.a);
      break;
    case DrawItem::Kind::Sprite: {
      if (!it.sprite) break;
      Rect src = it.src;
      SDL_Texture* tex = ItemTexture(it);
      src.x -= static_cast<float>(it.sprite->x);
      src.y -= static_cast<float>(it.sprite->y);
      if (tex) DrawQuad(tex, src, it.local, m, it.flipX, it.flipY, c.r, c.g, c.b, c.a);
      break;
    }
    case DrawItem::Kind::Text: {
      const TextStyle& st = list.text(it.text);
      float pxPerUnit = it.toScreen.ApplyVector({1, 0}).Length() * outputScale;
      const SdlTextCache::Entry* e = text_->Get(st, pxPerUnit, {it.local.w, it.local.h});
      if (!e) break;
      float tw = e->w / pxPerUnit, th = e->h / pxPerUnit, pad = e->pad / pxPerUnit;
      Rect q{0, 0, tw, th};
      q.x = st.align == HAlign::Left    ? it.local.x - pad
            : st.align == HAlign::Right ? it.local.x + it.local.w - tw + pad
                                        : it.local.x + (it.local.w - tw) / 2;
      q.y = st.valign == VAlign::Top      ? it.local.y + it.local.h - th + pad
            : st.valign == VAlign::Bottom ? it.local.y - pad
                                          : it.local.y + (it.local.h - th) / 2;
      DrawQuad(e->texture, {0, 0, static_cast<float>(e->w), static_cast<float>(e->h)}, q, m, false, false, 1, 1, 1, c.a,
               true);
      break;
    }
  }
}

void SdlRenderBackend::DrawSky(const Rect& v, SDL_Color top, SDL_Color bottom) {
  SDL_Vertex sky[4] = {{{v.x, v.y}, top, {0, 0}},
                       {{v.x + v.w, v.y}, top, {0, 0}},
                       {{v.x, v.y + v.h}, bottom, {0, 0}},
                       {{v.x + v.w, v.y + v.h}, bottom, {0, 0}}};
  const int order[6] = {0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(renderer_, nullptr, sky, 4, order, 6);
}

// The black bars and the gradient, drawn once into a texture of the whole output exactly
// as they would be drawn on it, and copied whole each frame (drawing the gradient cost the
// software renderer a third of a frame).
SDL_Texture* SdlRenderBackend::Sky(int w, int h, const Rect& v, SDL_Color top, SDL_Color bottom) {
  auto pack = [](SDL_Color c) { return uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a; };
  if (sky_.texture && sky_.w == w && sky_.h == h && sky_.top == pack(top) && sky_.bottom == pack(bottom))
    return sky_.texture;
  if (sky_.texture) SDL_DestroyTexture(sky_.texture);
  sky_ = {};
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  if (SDL_SetRenderTarget(renderer_, t) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  DrawSky(v, top, bottom);
  SDL_SetRenderTarget(renderer_, nullptr);
  sky_ = {t, w, h, pack(top), pack(bottom)};
  return t;
}

void SdlRenderBackend::Render(const DrawList& list) {
  if (keeping_ == AtlasKeeping::UntilCut) CutByAtlas(list);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  Letterbox lb = Letterbox::Fit(ow, oh);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const Rect& v = lb.viewport;
  SDL_Color top{Byte(list.backgroundTop.r), Byte(list.backgroundTop.g), Byte(list.backgroundTop.b), 255};
  SDL_Color bottom{Byte(list.backgroundBottom.r), Byte(list.backgroundBottom.g), Byte(list.backgroundBottom.b), 255};
  if (SDL_Texture* sky = Sky(ow, oh, v, top, bottom)) {
    SDL_RenderCopy(renderer_, sky, nullptr, nullptr);  // covers the bars too: no clear
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    DrawSky(v, top, bottom);
  }

  Affine2 toOutput{lb.scale, 0, 0, lb.scale, v.x, v.y};
  SDL_Rect canvas = ToOutput({0, 0, Letterbox::kRefWidth, Letterbox::kRefHeight}, lb);
  SDL_Rect current{-1, -1, -1, -1};
  for (const DrawItem& it : list.items()) {
    SDL_Rect clip = canvas;
    if (it.clipped) {
      SDL_Rect want = ToOutput(it.clip, lb), both;
      if (!SDL_IntersectRect(&canvas, &want, &both)) continue;
      clip = both;
    }
    if (!SDL_RectEquals(&clip, &current)) {
      SDL_RenderSetClipRect(renderer_, &clip);
      current = clip;
    }
    DrawItemNow(list, it, toOutput, lb.scale);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_->EndFrame();
  for (Atlas& a : atlases_)
    if (a.surface && ++a.idleFrames > kAtlasIdleFrames) {
      SDL_FreeSurface(a.surface);
      a.surface = nullptr;
    }
}

}  // namespace fz
