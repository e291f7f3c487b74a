/*
 * Fit takes the smaller axis ratio, so the whole canvas shows: a 1080 x 2400 window gives scale 1
 * and a viewport 240 pixels down.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace fz {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
  Letterbox l;
  // At least one pixel, so that WindowToReference does not divide by zero.
  float w = static_cast<float>(std::max(windowWidth, 1)), h = static_cast<float>(std::max(windowHeight, 1));
  l.scale = std::min(w / kRefWidth, h / kRefHeight);
  float vw = kRefWidth * l.scale, vh = kRefHeight * l.scale;
  l.viewport = {(w - vw) / 2, (h - vh) / 2, vw, vh};
  return l;
}

Vec2 Letterbox::WindowToReference(Vec2 p) const {
  return {(p.x - viewport.x) / scale, (p.y - viewport.y) / scale};
}

Vec2 Letterbox::ReferenceToWindow(Vec2 p) const {
  return {viewport.x + p.x * scale, viewport.y + p.y * scale};
}

}  // namespace fz
