#pragma once
// Texts rendered with SDL_ttf into textures, kept while they are drawn. Lines are broken by
// words at the box width, aligned, and given an outline drawn with a widened font under the
// fill. Fonts come from <fontDir>/DejaVuSans.ttf and DejaVuSans-Bold.ttf, one per pixel size.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace fz {

class SdlTextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // output pixels
    int pad = 0;       // outline pixels around the glyphs
    long long lastUsed = 0;
  };

  SdlTextCache(SDL_Renderer* renderer, std::string fontDir);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The text at pxPerUnit output pixels per local unit, laid out for a box of local size box;
  // null when it cannot be drawn (no font, empty text).
  const Entry* Get(const TextStyle& style, float pxPerUnit, Vec2 box);
  // Ends a frame: forgets texts not drawn in it once the cache has grown large.
  void EndFrame();

 private:
  _TTF_Font* Font(bool bold, int px, int outlinePx);
  std::vector<std::string> BreakLines(_TTF_Font* font, const std::string& text, int wrapPx) const;
  Entry Build(const TextStyle& style, float pxPerUnit, Vec2 box);

  SDL_Renderer* renderer_;
  std::string fontDir_;
  std::map<std::tuple<bool, int, int>, _TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::string key_;  // the last text's key, kept for its room
  bool ttfReady_ = false;
  bool warnedFont_[2] = {false, false};
  long long frame_ = 1;
};

}  // namespace fz
