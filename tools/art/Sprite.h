#pragma once
// One picture the generator makes: its index name, pixel size, how it is drawn and the
// extras the index carries (9-slice border, pivot, pixels per unit).
#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Sprite {
  std::string name;
  int w = 0, h = 0;
  std::function<void(cairo_t*)> draw;  // paints into a w x h box, origin top-left
  bool nineSlice = false;
  std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top
  double pivotX = 0.5, pivotY = 0.5;
  int ppu = 0;            // 0: the default 100 pixels per world unit
  bool whiteOut = false;  // keep only the shape, painted white
  int pad = 2;            // atlas gutter filled with the edge pixels
};

// A drawn picture, premultiplied ARGB as cairo leaves it.
struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};

class SpriteList {
 public:
  Sprite& Add(std::string name, int w, int h, std::function<void(cairo_t*)> draw) {
    Sprite s;
    s.name = std::move(name);
    s.w = w;
    s.h = h;
    s.draw = std::move(draw);
    items_.push_back(std::move(s));
    return items_.back();
  }
  const std::vector<Sprite>& items() const { return items_; }
  std::vector<Sprite>& items() { return items_; }

 private:
  std::vector<Sprite> items_;
};

}  // namespace art
