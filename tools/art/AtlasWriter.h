#pragma once
// Lays the drawn sprites out on atlas pages and writes the pages and index.json:
// {"atlases": [...], "sprites": {name: {atlas, x, y, w, h, pivot, border?, ppu?}}}.
#include <string>
#include <vector>

#include "Sprite.h"

namespace art {

class AtlasWriter {
 public:
  static constexpr int kMaxPage = 4096;
  // Writes atlas<N>.png and index.json into `dir` (created if missing) and removes stale
  // pages of an earlier run. Returns the number of pages.
  static int Write(const std::string& dir, const std::vector<Sprite>& sprites, const std::vector<Image>& images,
                   int threads);
};

}  // namespace art
