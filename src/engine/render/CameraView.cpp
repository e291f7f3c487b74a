/*
 * Converts points between world, screen and viewport; only screen y points down, hence the sign
 * flips.
 */
#include "engine/render/CameraView.h"

namespace fz {

Vec2 CameraView::WorldToScreen(Vec2 w) const {
  float k = pixelsPerUnit();
  return {kScreenWidth / 2 + (w.x - center.x) * k, kScreenHeight / 2 - (w.y - center.y) * k};
}

Vec2 CameraView::ScreenToWorld(Vec2 s) const {
  float k = pixelsPerUnit();
  return {center.x + (s.x - kScreenWidth / 2) / k, center.y - (s.y - kScreenHeight / 2) / k};
}

Vec2 CameraView::WorldToViewport(Vec2 w) const {
  return {(w.x - center.x) / width() + 0.5f, (w.y - center.y) / height + 0.5f};
}

Vec2 CameraView::ViewportToWorld(Vec2 v) const {
  return {center.x + (v.x - 0.5f) * width(), center.y + (v.y - 0.5f) * height};
}

// WorldToScreen as a matrix: at the default height k is 93.75, so with center (0, 0) world (2, 1)
// lands on (727.5, 866.25).
Affine2 CameraView::WorldToScreenMap() const {
  float k = pixelsPerUnit();
  return {k, 0, 0, -k, kScreenWidth / 2 - center.x * k, kScreenHeight / 2 + center.y * k};
}

}  // namespace fz
