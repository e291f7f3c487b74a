#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlScaledTextures.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SpriteLibrary.h"

namespace fz {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f); }

// The most pixels of stretched copies kept at once (48 MB).
constexpr size_t kScaledBudget = 12u << 20;

// The texture of a surface, in format (0: the surface's own): a texture in the layout of the
// output blends onto it by SDL's fast paths.
SDL_Texture* MakeTexture(SDL_Renderer* r, SDL_Surface* s, uint32_t format = 0) {
  SDL_Surface* converted = nullptr;
  if (format && s->format->format != format) converted = SDL_ConvertSurfaceFormat(s, format, 0);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, converted ? converted : s);
  if (converted) SDL_FreeSurface(converted);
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

// The same layout with an alpha channel: what sprites are best kept in to be drawn on it.
uint32_t WithAlpha(uint32_t format) {
  switch (format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888: return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888: return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBX8888:
    case SDL_PIXELFORMAT_RGBA8888: return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRX8888:
    case SDL_PIXELFORMAT_BGRA8888: return SDL_PIXELFORMAT_BGRA8888;
    default: return SDL_PIXELFORMAT_RGBA32;
  }
}
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const SpriteLibrary& sprites, std::string fontDir,
                                   uint32_t outputFormat)
    : renderer_(renderer), sprites_(sprites), text_(std::make_unique<SdlTextCache>(renderer, std::move(fontDir))) {
  IMG_Init(IMG_INIT_PNG);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  format_ = outputFormat;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_); window && !format_) {
    SDL_Surface* surface = software_ ? SDL_GetWindowSurface(window) : nullptr;
    format_ = surface ? surface->format->format : SDL_GetWindowPixelFormat(window);
  }
  if (!format_) format_ = SDL_PIXELFORMAT_RGBA32;
  if (software_) {
    copyFormat_ = WithAlpha(format_);
    scaled_ = std::make_unique<SdlScaledTextures>(renderer_, kScaledBudget);
    text_->SetTextureFormat(copyFormat_);
  }
  SDL_Surface* w = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (w) {
    SDL_FillRect(w, nullptr, 0xFFFFFFFFu);
    white_ = MakeTexture(renderer_, w);
    SDL_FreeSurface(w);
  }
}

SdlRenderBackend::~SdlRenderBackend() {
  DropTextures();
  if (picture_) SDL_DestroyTexture(picture_);
  if (sky_.texture) SDL_DestroyTexture(sky_.texture);
  if (white_) SDL_DestroyTexture(white_);
  text_.reset();
}

void SdlRenderBackend::DropTextures() {
  if (scaled_) scaled_->Clear();  // copies of the textures below
  prefix_.Invalidate();
  for (auto& a : atlases_)
    if (a.surface) SDL_FreeSurface(a.surface);
  atlases_.clear();
  for (auto& [k, t] : sprites_textures_) SDL_DestroyTexture(t);
  sprites_textures_.clear();
  for (auto& [k, t] : effects_) SDL_DestroyTexture(t);
  effects_.clear();
}

int SdlRenderBackend::scaledTextures() const { return scaled_ ? scaled_->size() : 0; }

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
  SDL_Texture* t = part ? MakeTexture(renderer_, part, copyFormat_) : nullptr;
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
  SDL_Texture* t = MakeTexture(renderer_, part, copyFormat_);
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

SDL_Texture* SdlRenderBackend::ScaledCopy(SDL_Texture* tex, const SDL_Rect& src, int w, int h, uint32_t format) {
  if (!scaled_ || w <= 0 || h <= 0) return nullptr;
  bool made = false;
  SDL_Texture* t = scaled_->Get({tex, src.x, src.y, src.w, src.h, w, h, format}, &made);
  if (made && clip_.w >= 0) {
    // Making it went through another render target, which drops a texture target's clip.
    SDL_Rect c{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(renderer_, &c);
  }
  return t;
}

void SdlRenderBackend::DrawQuad(SDL_Texture* tex, const Rect& src, const Rect& local, const Affine2& m, bool flipX,
                                bool flipY, float r, float g, float b, float a, bool keepSize, bool scalable) {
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
  SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w), static_cast<int>(src.h)};
  SDL_Texture* draw = tex;
  const SDL_Rect* from = &s;
  auto tint = [&] {
    SDL_SetTextureColorMod(draw, Byte(r), Byte(g), Byte(b));
    SDL_SetTextureAlphaMod(draw, Byte(a));
  };
  if (std::fabs(angle) < 0.01 && flip == 0) {
    // Whole pixels keep unrotated UI crisp: pieces meet edge to edge, texts keep their size.
    float x0 = std::round(c.x - w / 2), y0 = std::round(c.y - h / 2);
    SDL_FRect d{x0, y0, std::round(c.x + w / 2) - x0, std::round(c.y + h / 2) - y0};
    if (keepSize) d = {x0, y0, std::round(w), std::round(h)};
    // The software renderer takes the rectangle in whole pixels, as here.
    SDL_Rect to{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)};
    if (scalable && scaled_ && (to.w != s.w || to.h != s.h)) {
      SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h}, both;
      if (clip_.w >= 0 && !SDL_IntersectRect(&to, &clip, &both)) return;  // nothing of it shows
      // SDL stretches a whole copy itself when the rectangle leaves the output, and only the
      // part inside the clip otherwise; a kept copy draws the same pixels in both cases
      // except a rectangle cut by a clip inside the output.
      bool leaves = to.x < 0 || to.y < 0 || to.x + to.w > outW_ || to.y + to.h > outH_;
      bool inside = clip_.w < 0 || SDL_RectEquals(&both, &to);
      if (leaves || inside)
        if (SDL_Texture* copy = ScaledCopy(tex, s, to.w, to.h, copyFormat_)) {
          draw = copy;
          from = nullptr;
        }
    }
    tint();
    SDL_RenderCopyF(renderer_, draw, from, &d);
  } else {
    SDL_FRect d{c.x - w / 2, c.y - h / 2, w, h};
    // Turned or flipped, the software renderer first stretches the source into a new 32-bit
    // surface of the size in whole pixels; a kept copy of exactly that skips the step.
    if (scalable && scaled_)
      if (SDL_Texture* copy = ScaledCopy(tex, s, static_cast<int>(d.w), static_cast<int>(d.h), SDL_PIXELFORMAT_ARGB8888)) {
        draw = copy;
        from = nullptr;
      }
    tint();
    SDL_RenderCopyExF(renderer_, draw, from, &d, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

void SdlRenderBackend::DrawItemNow(const DrawList& list, const DrawItem& it, const Affine2& toOutput,
                                   float outputScale) {
  Affine2 m = it.toScreen.Then(toOutput);
  Color c = it.color;
  switch (it.kind) {
    case DrawItem::Kind::Fill:
      if (white_) DrawQuad(white_, {0, 0, 1, 1}, it.local, m, false, false, c.r, c.g, c.b, c.a, false, true);
      break;
    case DrawItem::Kind::Sprite: {
      if (!it.sprite) break;
      Rect src = it.src;
      SDL_Texture* tex = ItemTexture(it);
      src.x -= static_cast<float>(it.sprite->x);
      src.y -= static_cast<float>(it.sprite->y);
      if (tex) DrawQuad(tex, src, it.local, m, it.flipX, it.flipY, c.r, c.g, c.b, c.a, false, true);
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

void SdlRenderBackend::DrawItems(const DrawList& list, size_t begin, size_t end, const Letterbox& lb) {
  const Rect& v = lb.viewport;
  Affine2 toOutput{lb.scale, 0, 0, lb.scale, v.x, v.y};
  SDL_Rect canvas = ToOutput({0, 0, Letterbox::kRefWidth, Letterbox::kRefHeight}, lb);
  const auto& items = list.items();
  for (size_t i = begin; i < end && i < items.size(); ++i) {
    const DrawItem& it = items[i];
    SDL_Rect clip = canvas;
    if (it.clipped) {
      SDL_Rect want = ToOutput(it.clip, lb), both;
      if (!SDL_IntersectRect(&canvas, &want, &both)) continue;
      clip = both;
    }
    if (clip.x != clip_.x || clip.y != clip_.y || clip.w != clip_.w || clip.h != clip_.h) {
      SDL_RenderSetClipRect(renderer_, &clip);
      clip_ = {clip.x, clip.y, clip.w, clip.h};
    }
    DrawItemNow(list, it, toOutput, lb.scale);
  }
}

void SdlRenderBackend::DrawBackground(const Rect& v, SDL_Texture* sky, SDL_Color top, SDL_Color bottom) {
  if (sky) {
    SDL_RenderCopy(renderer_, sky, nullptr, nullptr);  // covers the bars too: no clear
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    DrawSky(v, top, bottom);
  }
}

bool SdlRenderBackend::DrawPicture(const DrawList& list, size_t count, const Letterbox& lb, SDL_Texture* sky,
                                   SDL_Color top, SDL_Color bottom) {
  if (picture_ && (pictureW_ != outW_ || pictureH_ != outH_)) {
    SDL_DestroyTexture(picture_);
    picture_ = nullptr;
  }
  if (!picture_) {
    picture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
    if (!picture_) return false;
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    pictureW_ = outW_;
    pictureH_ = outH_;
  }
  if (SDL_SetRenderTarget(renderer_, picture_) != 0) return false;
  // Drawn exactly as on the output: the same layout, the same clips, the same order.
  clip_ = {};
  clip_.w = -1;
  DrawBackground(lb.viewport, sky, top, bottom);
  DrawItems(list, 0, count, lb);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_ = {};
  clip_.w = -1;
  return true;
}

void SdlRenderBackend::Render(const DrawList& list) {
  if (keeping_ == AtlasKeeping::UntilCut) CutByAtlas(list);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  outW_ = ow;
  outH_ = oh;
  Letterbox lb = Letterbox::Fit(ow, oh);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_ = {};
  clip_.w = -1;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const Rect& v = lb.viewport;
  SDL_Color top{Byte(list.backgroundTop.r), Byte(list.backgroundTop.g), Byte(list.backgroundTop.b), 255};
  SDL_Color bottom{Byte(list.backgroundBottom.r), Byte(list.backgroundBottom.g), Byte(list.backgroundBottom.b), 255};
  SDL_Texture* sky = Sky(ow, oh, v, top, bottom);

  size_t first = 0;
  if (software_) {
    // The picture names sprites by their place in the library: a new library is new art.
    if (prefixGeneration_ != sprites_.generation()) {
      prefix_.Invalidate();
      prefixGeneration_ = sprites_.generation();
    }
    StaticPrefix::Plan plan = prefix_.Next(list, ow, oh);
    if (plan.items > 0 && (!plan.redraw || DrawPicture(list, plan.items, lb, sky, top, bottom))) {
      SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
      first = plan.items;
    } else if (plan.items > 0) {
      prefix_.Invalidate();
    }
  }
  if (first == 0) DrawBackground(v, sky, top, bottom);
  DrawItems(list, first, list.items().size(), lb);
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_->EndFrame();
  if (scaled_) scaled_->EndFrame();
  for (Atlas& a : atlases_)
    if (a.surface && ++a.idleFrames > kAtlasIdleFrames) {
      SDL_FreeSurface(a.surface);
      a.surface = nullptr;
    }
}

}  // namespace fz
