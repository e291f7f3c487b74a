#pragma once
// Places rectangles on as few atlas pages as it can with shelves: tallest first, then
// left to right, a new shelf below when a row is full, a new page when a page is full.
// The order of placement depends only on the sizes and the input order, never on timing.
#include <vector>

namespace art {

struct PackedRect {
  int page = 0, x = 0, y = 0;
};

class AtlasPacker {
 public:
  explicit AtlasPacker(int maxSize) : maxSize_(maxSize) {}
  // One placement per size (w, h already include any gutter). Throws when a size cannot fit.
  std::vector<PackedRect> Pack(const std::vector<std::pair<int, int>>& sizes);
  // Page sizes after Pack, trimmed to what is used (multiples of 4).
  const std::vector<std::pair<int, int>>& pages() const { return pages_; }

 private:
  int maxSize_;
  std::vector<std::pair<int, int>> pages_;
};

}  // namespace art
