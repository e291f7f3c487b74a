/*
 * Recolours 8-bit RGBA pixels in place, working in floats from 0 to 1. Apply takes a pixel through
 * HSV only when hue, saturation or brightness is not neutral, then pulls the result towards its
 * luminance, so the grey is computed from the shifted colour. Alpha is read but not written.
 */
#include "engine/render/ImageEffect.h"

#include <algorithm>
#include <cmath>

namespace fz {

namespace {
float Round(float v, float step) { return std::round(v / step) * step; }

void RgbToHsv(float r, float g, float b, float& h, float& s, float& v) {
  float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0;
  if (d <= 0) {
    h = 0;
  } else if (mx == r) {
    // Negative when blue exceeds green, and lifted into 0..360 below: (1, 0, 0.5) gives -0.5, then
    // -30, then 330.
    h = 60 * std::fmod((g - b) / d, 6.0f);
  } else if (mx == g) {
    h = 60 * ((b - r) / d + 2);
  } else {
    h = 60 * ((r - g) / d + 4);
  }
  if (h < 0) h += 360;
}

void HsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
  h = std::fmod(h, 360.0f);
  if (h < 0) h += 360;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2.0f) - 1)), m = v - c;
  int sector = static_cast<int>(h / 60) % 6;
  float rr[6] = {c, x, 0, 0, x, c}, gg[6] = {x, c, c, x, 0, 0}, bb[6] = {0, 0, x, c, c, x};
  r = rr[sector] + m;
  g = gg[sector] + m;
  b = bb[sector] + m;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

ImageEffect ImageEffect::Quantized() const {
  // A grey of 0.503 becomes 32/64 = 0.5 and a hue of 12.4 becomes 12. The neutral values 0 and 1
  // are multiples of their steps, so an identity stays one.
  return {Round(grey, 1 / 64.0f), Round(hueShift, 1.0f), Round(saturation, 1 / 64.0f), Round(brightness, 1 / 64.0f)};
}

void ImageEffect::Apply(uint8_t* rgba, int width, int height, int pitch) const {
  if (IsIdentity()) return;
  bool hsv = hueShift != 0 || saturation != 1 || brightness != 1;
  float g = std::clamp(grey, 0.0f, 1.0f);
  for (int y = 0; y < height; ++y) {
    uint8_t* p = rgba + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < width; ++x, p += 4) {
      if (p[3] == 0) continue;
      float r = p[0] / 255.0f, gr = p[1] / 255.0f, b = p[2] / 255.0f;
      if (hsv) {
        float h, s, v;
        RgbToHsv(r, gr, b, h, s, v);
        HsvToRgb(h + hueShift, std::clamp(s * saturation, 0.0f, 1.0f), std::clamp(v * brightness, 0.0f, 1.0f), r, gr,
                 b);
      }
      if (g > 0) {
        float lum = 0.299f * r + 0.587f * gr + 0.114f * b;
        r += (lum - r) * g;
        gr += (lum - gr) * g;
        b += (lum - b) * g;
      }
      p[0] = Byte(r);
      p[1] = Byte(gr);
      p[2] = Byte(b);
    }
  }
}

}  // namespace fz
