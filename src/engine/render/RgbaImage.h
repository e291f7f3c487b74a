#pragma once
// Pixels in memory: 8-bit red, green, blue, alpha per pixel, rows top to bottom, no padding.
// Screenshots and golden images travel in this form.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fz {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
  uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const uint8_t* At(int x, int y) const { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace fz
