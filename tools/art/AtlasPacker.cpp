/*
 * Sorts the sizes, puts each into the first shelf with room, trying the oldest page first, and
 * stores the position under the input index. The page sizes are replaced only at the end of a
 * successful Pack.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace art {

namespace {
// The first rectangle fixes the height h; x is where the next one goes.
struct Shelf {
  int y, h, x;
};
struct Page {
  std::vector<Shelf> shelves;
  int usedH = 0, usedW = 0;
};
}  // namespace

std::vector<PackedRect> AtlasPacker::Pack(const std::vector<std::pair<int, int>>& sizes) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    // With the tallest first, a later rectangle is never taller than an open shelf. The stable
    // sort keeps equal sizes in input order.
    if (sizes[a].second != sizes[b].second) return sizes[a].second > sizes[b].second;
    return sizes[a].first > sizes[b].first;
  });
  std::vector<Page> pages;
  std::vector<PackedRect> out(sizes.size());
  for (size_t i : order) {
    auto [w, h] = sizes[i];
    if (w > maxSize_ || h > maxSize_)
      throw std::runtime_error("a picture of " + std::to_string(w) + "x" + std::to_string(h) +
                               " is larger than an atlas page");
    bool placed = false;
    for (size_t p = 0; p < pages.size() && !placed; ++p) {
      for (Shelf& s : pages[p].shelves) {
        // With a limit of 100, sizes 60x40, 50x30 and 40x20 land at (0,0), (0,40) and (60,0).
        if (h <= s.h && s.x + w <= maxSize_) {
          out[i] = {static_cast<int>(p), s.x, s.y};
          s.x += w;
          pages[p].usedW = std::max(pages[p].usedW, s.x);
          placed = true;
          break;
        }
      }
      if (!placed && pages[p].usedH + h <= maxSize_) {
        pages[p].shelves.push_back({pages[p].usedH, h, w});
        out[i] = {static_cast<int>(p), 0, pages[p].usedH};
        pages[p].usedH += h;
        pages[p].usedW = std::max(pages[p].usedW, w);
        placed = true;
      }
    }
    if (!placed) {
      Page page;
      page.shelves.push_back({0, h, w});
      page.usedH = h;
      page.usedW = w;
      out[i] = {static_cast<int>(pages.size()), 0, 0};
      pages.push_back(page);
    }
  }
  pages_.clear();
  // Rounds up, so a used area of 100x70 becomes 100x72. The result stays within maxSize_ when that
  // is a multiple of 4.
  for (const Page& p : pages) pages_.push_back({(p.usedW + 3) / 4 * 4, (p.usedH + 3) / 4 * 4});
  return out;
}

}  // namespace art
