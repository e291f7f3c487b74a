#pragma once
// Draws DrawLists with an SDL renderer: the window's, or a software renderer on an offscreen
// surface (stable pixels for screenshots). The reference canvas is letterboxed into the
// output. Each sprite drawn becomes a texture of its own, cut from its atlas on first use;
// an atlas is decoded when a sprite of it is first needed and let go once it has cut
// nothing for kAtlasIdleFrames, so memory holds what the screens show, not six 4096-pixel
// pages twice over. Effect variants and texts are kept as textures too.
// On SDL's software renderer a sprite is drawn from a copy stretched to its drawn size, in the
// output's own pixel layout (SdlScaledTextures), and the leading items that stay the same from
// frame to frame come from one picture of them (StaticPrefix).
// In a browser the decoded pixels are the heap's largest part: there a frame cuts its new
// sprites atlas by atlas and lets each atlas go as soon as its sprites are uploaded
// (AtlasKeeping::UntilCut).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/ImageEffect.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/StaticPrefix.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Color;
struct SDL_Rect;

namespace fz {

class SpriteLibrary;
class SdlScaledTextures;
class SdlTextCache;
struct DrawItem;
struct SpriteDef;
struct Affine2;
struct Rect;
struct Letterbox;

class SdlRenderBackend : public RenderBackend {
 public:
  // Does not own the renderer; the sprite library must outlive the backend. outputFormat: the
  // SDL pixel format drawn into (0: the window's; RGBA32 without one).
  SdlRenderBackend(SDL_Renderer* renderer, const SpriteLibrary& sprites, std::string fontDir,
                   uint32_t outputFormat = 0);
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
  // Stretched copies kept (software renderer only).
  int scaledTextures() const;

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
  // scalable: tex lives as long as the backend's sprite textures, so a stretched copy may be kept.
  void DrawQuad(SDL_Texture* tex, const Rect& src, const Rect& local, const Affine2& map, bool flipX, bool flipY,
                float r, float g, float b, float a, bool keepSize = false, bool scalable = false);
  // The stretched copy to draw instead of tex (null: draw tex itself).
  SDL_Texture* ScaledCopy(SDL_Texture* tex, const SDL_Rect& src, int w, int h, uint32_t format);
  void DrawItems(const DrawList& list, size_t begin, size_t end, const Letterbox& lb);
  // The black bars and the sky.
  void DrawBackground(const Rect& viewport, SDL_Texture* sky, SDL_Color top, SDL_Color bottom);
  // Draws the background and the first count items into the picture kept of them.
  bool DrawPicture(const DrawList& list, size_t count, const Letterbox& lb, SDL_Texture* sky, SDL_Color top,
                   SDL_Color bottom);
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
  // Software renderer only: stretched copies, the picture of the leading items and its plan.
  bool software_ = false;
  uint32_t format_ = 0;        // the output's pixel format
  uint32_t copyFormat_ = 0;    // the format of copies drawn upright (the sprites' own offscreen)
  std::unique_ptr<SdlScaledTextures> scaled_;
  StaticPrefix prefix_;
  int prefixGeneration_ = -1;
  SDL_Texture* picture_ = nullptr;
  int pictureW_ = 0, pictureH_ = 0;
  int outW_ = 0, outH_ = 0;
  struct ClipRect {
    int x = -1, y = -1, w = -1, h = -1;
  } clip_;  // the clip rectangle in force, in output pixels
};

}  // namespace fz
