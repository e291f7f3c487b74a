#pragma once
// What an orthographic camera sees: a world rectangle centred on the camera, 20.48 world units
// tall on the portrait 9:16 canvas (so world x from -5 to 5 spans most of its width). Screen
// points are reference pixels of the 1080 x 1920 canvas, origin top left, y down, as the
// pointer reports them; viewport points run 0..1 from the bottom left.
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace fz {

struct CameraView {
  static constexpr float kDefaultHeight = 20.48f;
  static constexpr float kScreenWidth = 1080, kScreenHeight = 1920;

  Vec2 center{0, 0};
  float height = kDefaultHeight;  // world units
  float z = -10;                  // the camera's own depth; things in front of it have larger z

  float width() const { return height * kScreenWidth / kScreenHeight; }
  float pixelsPerUnit() const { return kScreenHeight / height; }
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  Affine2 WorldToScreenMap() const;
};

}  // namespace fz
