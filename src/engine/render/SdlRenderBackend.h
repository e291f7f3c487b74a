#pragma once
// Draws DrawLists with an SDL renderer: the window's, or a software renderer on an offscreen
// surface (stable pixels for screenshots). The reference canvas is letterboxed into the
// output. Each sprite drawn becomes a texture of its own, cut from its atlas on first use;
// an atlas is decoded when a sprite of it is first needed and let go once it has cut
// nothing for kAtlasIdleFrames, so memory holds what the screens show, not six 4096-pixel
// pages twice over. Effect variants and texts are kept as textures too. In a browser the
// decoded pixels are the heap's largest part: there a frame cuts its new sprites atlas by
// atlas and lets each atlas go as soon as its sprites are uploaded (AtlasKeeping::UntilCut).
#include <cstdint>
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
struct SDL_Color;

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
  // Frames an atlas stays decoded after it last cut a sprite.
  static constexpr int kAtlasIdleFrames = 120;
  enum class AtlasKeeping { Idle, UntilCut };
  void SetAtlasKeeping(AtlasKeeping keeping) { keeping_ = keeping; }
  int decodedAtlases() const;
  // Times an atlas was decoded since the backend was made.
  int atlasDecodes() const { return decodes_; }

 private:
  struct Atlas {
    SDL_Surface* surface = nullptr;
    int idleFrames = 0;
    bool failed = false;
  };
  // The atlas's pixels, decoded now if they are not; null when it cannot be read.
  SDL_Surface* AtlasSurface(int index);
  SDL_Texture* SpriteTexture(const SpriteDef& sprite);
  SDL_Texture* EffectTexture(const SpriteDef& sprite, const ImageEffect& effect);
  SDL_Texture* ItemTexture(const DrawItem& item);
  bool HasItemTexture(const DrawItem& item) const;
  void CutByAtlas(const DrawList& list);
  void ReleaseAtlases();
  void DropTextures();
  void DrawQuad(SDL_Texture* tex, const Rect& src, const Rect& local, const Affine2& map, bool flipX, bool flipY,
                float r, float g, float b, float a, bool keepSize = false);
  SDL_Texture* Sky(int w, int h, const Rect& viewport, SDL_Color top, SDL_Color bottom);
  void DrawSky(const Rect& viewport, SDL_Color top, SDL_Color bottom);
  void DrawItemNow(const DrawList& list, const DrawItem& item, const Affine2& toOutput, float outputScale);

  SDL_Renderer* renderer_;
  const SpriteLibrary& sprites_;
  std::unique_ptr<SdlTextCache> text_;
  std::vector<Atlas> atlases_;
  std::map<const SpriteDef*, SDL_Texture*> sprites_textures_;
  std::map<std::tuple<std::string, float, float, float, float>, SDL_Texture*> effects_;
  SDL_Texture* white_ = nullptr;
  struct SkyTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint32_t top = 0, bottom = 0;  // RGBA packed
  } sky_;
  int generation_ = -1;
#ifdef __EMSCRIPTEN__
  AtlasKeeping keeping_ = AtlasKeeping::UntilCut;
#else
  AtlasKeeping keeping_ = AtlasKeeping::Idle;
#endif
  int decodes_ = 0;
  std::vector<const DrawItem*> uncut_;  // kept for its room
};

}  // namespace fz
