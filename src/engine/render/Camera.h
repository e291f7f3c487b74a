#pragma once
// The orthographic world camera as a component: its transform's x and y are the centre of the
// view, orthographicSize is half the view's height in world units (10.24 by default). It also
// paints the sky behind everything. Camera::main finds the camera tagged "MainCamera", or the
// first enabled one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace fz {

class Engine;

class Camera : public Component {
 public:
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight > 0.01f ? halfHeight : 0.01f; }
  Color backgroundTop = Color::FromBytes(0xBF, 0xE6, 0xFF);
  Color backgroundBottom = Color::FromBytes(0xFF, 0xF4, 0xD6);

  CameraView view() const;
  // Screen points are reference pixels, origin top left; z passes through.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // 0..1 from the bottom left of the view.
  Vec3 WorldToViewportPoint(Vec3 world) const;

  static Camera* main(Engine& engine);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = CameraView::kDefaultHeight / 2;
};

}  // namespace fz
