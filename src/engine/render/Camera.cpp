/*
 * Builds a fresh CameraView from the transform and size for each conversion, so a moved camera
 * takes effect at once. Enabling and disabling add the camera to the renderer and remove it.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace fz {

CameraView Camera::view() const {
  CameraView v;
  Vec3 p = transform().position();
  v.center = p.xy();
  v.z = p.z;
  v.height = orthographicSize_ * 2;
  return v;
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec2 s = view().WorldToScreen(w.xy());
  return {s.x, s.y, w.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  Vec2 w = view().ScreenToWorld(s.xy());
  return {w.x, w.y, s.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  Vec2 v = view().WorldToViewport(w.xy());
  return {v.x, v.y, w.z};
}

Camera* Camera::main(Engine& engine) {
  Renderer* r = engine.FindService<Renderer>();
  return r ? r->mainCamera() : nullptr;
}

void Camera::OnEnable() { engine().Service<Renderer>().AddCamera(this); }

void Camera::OnDisable() {
  // With no renderer there is no camera list to leave.
  if (Renderer* r = engine().FindService<Renderer>()) r->RemoveCamera(this);
}

}  // namespace fz
