#pragma once
// Fits the 1080 x 1920 reference canvas into a window of any size, keeping 9:16 and centring
// it with bars on the long sides.
#include "engine/core/Math.h"

namespace fz {

struct Letterbox {
  static constexpr float kRefWidth = 1080, kRefHeight = 1920;
  Rect viewport;  // in window pixels
  float scale = 1;  // window pixels per reference pixel

  static Letterbox Fit(int windowWidth, int windowHeight);
  Vec2 WindowToReference(Vec2 window) const;
  Vec2 ReferenceToWindow(Vec2 ref) const;
};

}  // namespace fz
