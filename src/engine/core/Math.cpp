/*
 * Parses hex colour text digit by digit and rounds doubles to int; neither function keeps state.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace fz {

Color Color::FromHex(const char* hex) {
  if (!hex || hex[0] != '#') return White();
  size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return White();
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0, 255.
  uint8_t v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n / 2; ++i) {
    int hi = nib(hex[1 + 2 * i]), lo = nib(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return White();
    v[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return FromBytes(v[0], v[1], v[2], v[3]);
}

namespace math {
// nearbyint follows the current rounding mode, to even by default: 2.5 gives 2, 3.5 gives 4. The
// result must fit an int.
int RoundToEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace math

}  // namespace fz
