#pragma once
// Draws DrawLists with an SDL renderer: the window's, or a software renderer on an offscreen
// surface (stable pixels for screenshots). The reference canvas is letterboxed into the
// output; atlases load on first use, and effect variants and texts are kept as textures.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/ImageEffect.h"
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace fz {

class SpriteLibrary;
class SdlTextCache;
struct DrawItem;
struct SpriteDef;
struct Affine2;
struct Rect;

class SdlRenderBackend : public RenderBackend {
 public:
  // Does not own the renderer; the sprite library must outlive the backend.
  SdlRenderBackend(SDL_Renderer* renderer, const SpriteLibrary& sprites, std::string fontDir);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void Render(const DrawList& list) override;

 private:
  struct Atlas {
    SDL_Surface* surface = nullptr;  // only within a frame that bakes a new effect
    SDL_Texture* texture = nullptr;
    bool failed = false;
  };
  Atlas* AtlasFor(int index);
  SDL_Surface* LoadPixels(int index);  // the atlas as RGBA pixels, or null
  SDL_Texture* EffectTexture(const SpriteDef& sprite, const ImageEffect& effect);
  void DropTextures();
  void DrawQuad(SDL_Texture* tex, const Rect& src, const Rect& local, const Affine2& map, bool flipX, bool flipY,
                float r, float g, float b, float a, bool keepSize = false);
  void DrawItemNow(const DrawList& list, const DrawItem& item, const Affine2& toOutput, float outputScale);

  SDL_Renderer* renderer_;
  const SpriteLibrary& sprites_;
  std::unique_ptr<SdlTextCache> text_;
  std::vector<Atlas> atlases_;
  std::map<std::tuple<std::string, float, float, float, float>, SDL_Texture*> effects_;
  SDL_Texture* white_ = nullptr;
  int generation_ = -1;
};

}  // namespace fz
