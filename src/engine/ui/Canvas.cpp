/*
 * Keeps enabled canvases listed with the UiSystem, finds the root of nested ones, and fits a root
 * screen canvas to the reference size. OnEnable does the first fit; DriveRoot stores plain
 * numbers, so it has to run again whenever the camera's view changes. WorldToScreen goes by the
 * mode of the root, so a nested canvas's own mode does not matter there.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace fz {

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
  engine().Service<UiSystem>().AddCanvas(this);
  engine().Service<EventSystem>();
  DriveRoot();
}

void Canvas::OnDisable() {
  if (UiSystem* ui = engine().FindService<UiSystem>()) ui->RemoveCanvas(this);
}

bool Canvas::isRootCanvas() const {
  bool below = false;
  for (Transform* t = transform().parent(); t && !below; t = t->parent())
    t->gameObject().ForEachComponent<Canvas>([&](Canvas* c) { below = below || c->enabled(); });
  return !below;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    t->gameObject().ForEachComponent<Canvas>([&](Canvas* c) {
      // Overwritten on the way up, so the topmost enabled canvas wins.
      if (c->enabled()) root = c;
    });
  return root;
}

Affine2 Canvas::WorldToScreen() const {
  Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  // Overlay units run y up and screen pixels y down: y 0 maps to 1920 and y 1920 to 0.
  if (root->mode_ == RenderMode::ScreenSpaceOverlay) return {1, 0, 0, -1, 0, kReferenceHeight};
  Renderer* r = engine().FindService<Renderer>();
  return (r ? r->view() : CameraView{}).WorldToScreenMap();
}

void Canvas::DriveRoot() {
  if (mode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform& rt = RectTransform::Of(gameObject());
  Transform& t = transform();
  Vec3 pos{kReferenceWidth / 2, kReferenceHeight / 2, 0};
  float scale = 1;
  if (mode_ == RenderMode::ScreenSpaceCamera) {
    Renderer* r = engine().FindService<Renderer>();
    CameraView v = r ? r->view() : CameraView{};
    pos = {v.center.x, v.center.y, v.z + planeDistance_};
    // A view 19.2 units high gives scale 0.01, so 1080 canvas units span 10.8 world units.
    scale = v.height / kReferenceHeight;
  }
  if (!(t.localScale() == Vec3{scale, scale, 1})) t.SetLocalScale({scale, scale, 1});
  if (t.localRotation() != 0) t.SetLocalRotation(0);
  if (!(t.localPosition() == pos)) t.SetLocalPosition(pos);
  // Both anchors on one point make sizeDelta the size itself.
  Vec2 half{0.5f, 0.5f};
  if (!(rt.anchorMin() == half) || !(rt.anchorMax() == half)) rt.SetAnchors(half, half);
  if (!(rt.pivot() == half)) rt.SetPivot(half);
  if (!(rt.sizeDelta() == Vec2{kReferenceWidth, kReferenceHeight}))
    rt.SetSizeDelta({kReferenceWidth, kReferenceHeight});
}

}  // namespace fz
