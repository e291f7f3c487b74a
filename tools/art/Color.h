#pragma once
// A colour in 0..1 floats with the few mixes the drawings need (lighter, darker, paler,
// hue turns). Kept tiny and header-only: every drawing file uses it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace art {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  static Color Hex(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
  }
  // "#RRGGBB"; falls back to `fallback` for anything else.
  static Color Parse(const std::string& text, Color fallback) {
    if (text.size() != 7 || text[0] != '#') return fallback;
    uint32_t v = 0;
    for (size_t i = 1; i < 7; ++i) {
      char c = text[i];
      int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0) return fallback;
      v = v * 16 + static_cast<uint32_t>(d);
    }
    return Hex(v);
  }
  Color Mix(Color o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Color Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
  Color Darker(double t) const { return Mix({0.16, 0.10, 0.14, a}, t); }
  Color Alpha(double alpha) const { return {r, g, b, alpha}; }
  // Towards a warm grey: the washed-out look of a failed form.
  Color Pale(double t) const {
    double l = 0.3 * r + 0.59 * g + 0.11 * b;
    Color grey{l * 0.6 + 0.38, l * 0.6 + 0.37, l * 0.6 + 0.40, a};
    return Mix(grey, t);
  }
  // Rotates the hue by `deg` degrees, keeping lightness and saturation.
  Color Hue(double deg) const {
    double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    double l = (mx + mn) / 2, d = mx - mn;
    if (d < 1e-6) return *this;
    double s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    double h = mx == r ? (g - b) / d + (g < b ? 6 : 0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
    h = std::fmod(h * 60 + deg + 720, 360) / 360;
    auto f = [&](double t) {
      double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
      t = t < 0 ? t + 1 : t > 1 ? t - 1 : t;
      if (t < 1.0 / 6) return p + (q - p) * 6 * t;
      if (t < 0.5) return q;
      if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
      return p;
    };
    return {f(h + 1.0 / 3), f(h), f(h - 1.0 / 3), a};
  }
  double Luma() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

}  // namespace art
