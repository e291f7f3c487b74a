#pragma once
// A colour change baked into a copy of a sprite's pixels: the grey-out of unavailable items and
// the hue change of defeated creatures. The renderers have no shaders, so the backend makes
// (and keeps) one modified texture per sprite and effect.
#include <cstdint>

namespace fz {

struct ImageEffect {
  float grey = 0;        // 0 keeps the colours, 1 is fully grey
  float hueShift = 0;    // degrees around the colour wheel
  float saturation = 1;  // multiplier
  float brightness = 1;  // multiplier of the HSV value

  bool IsIdentity() const { return grey <= 0 && hueShift == 0 && saturation == 1 && brightness == 1; }
  bool operator==(const ImageEffect&) const = default;
  // The same effect with every parameter rounded, so near-equal tweened values share a texture.
  ImageEffect Quantized() const;
  // Changes the pixels in place (8-bit RGBA, straight alpha; pitch in bytes).
  void Apply(uint8_t* rgba, int width, int height, int pitch) const;
};

}  // namespace fz
