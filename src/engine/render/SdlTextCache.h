#pragma once
// Texts rendered with SDL_ttf into textures, kept while they are drawn. Lines are broken by
// words at the box width, aligned, and given an outline drawn with a widened font under the
// fill. Fonts come from <fontDir>/DejaVuSans.ttf and DejaVuSans-Bold.ttf, one per pixel size.
// The entries sit in a table of fixed room whose keys and line buffers keep their strings, so
// a counter that changes every frame makes no allocation of ours once the room has grown.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <string_view>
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
  // The SDL pixel format of the textures made from now on (0: RGBA32).
  void SetTextureFormat(uint32_t format) { format_ = format; }

 private:
  struct Slot {
    std::string key;  // keeps its room when the slot is reused
    size_t hash = 0;
    Entry entry;
    int next = -1;  // the next slot in the same bucket, or the next free one
  };

  _TTF_Font* Font(bool bold, int px, int outlinePx);
  // Into lines_[0, lineCount_).
  void BreakLines(_TTF_Font* font, std::string_view text, int wrapPx);
  Entry Build(const TextStyle& style, float pxPerUnit, Vec2 box);
  int& Bucket(size_t hash) { return buckets_[hash & (buckets_.size() - 1)]; }
  void Remove(int slot);

  SDL_Renderer* renderer_;
  std::string fontDir_;
  std::map<std::tuple<bool, int, int>, _TTF_Font*> fonts_;
  std::vector<Slot> slots_;
  std::vector<int> buckets_;  // a power of two
  int free_ = -1;
  size_t count_ = 0;
  std::string key_;  // the last text's key, kept for its room
  std::vector<std::string> lines_;
  size_t lineCount_ = 0;
  std::string line_, candidate_;
  bool ttfReady_ = false;
  bool warnedFont_[2] = {false, false};
  long long frame_ = 1;
  uint32_t format_ = 0;
};

}  // namespace fz
