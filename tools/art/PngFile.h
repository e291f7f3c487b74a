#pragma once
// Writes RGBA PNG files with straight alpha. Cairo keeps colours multiplied by alpha;
// the game's loader expects them divided back out, so this does that on the way.
#include <cstdint>
#include <string>

namespace art {

class PngFile {
 public:
  // Writes premultiplied ARGB pixels (cairo's layout) to `path`; throws on failure.
  static void Write(const std::string& path, int w, int h, const uint32_t* premultiplied);
  // One premultiplied ARGB pixel as straight R, G, B, A bytes.
  static void Unpremultiply(uint32_t argb, unsigned char out[4]);
};

}  // namespace art
