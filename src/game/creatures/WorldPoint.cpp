#include "game/creatures/WorldPoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace fz {

Vec3 WorldPoint::Of(const GameObject& obj) {
  auto& o = const_cast<GameObject&>(obj);
  auto* rt = o.GetComponent<RectTransform>();
  Canvas* canvas = o.GetComponentInParent<Canvas>();
  if (!rt || !canvas || canvas->rootCanvas()->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay)
    return o.transform().position();
  Vec3 corners[4];
  rt->GetWorldCorners(corners);
  Vec2 sum;
  Affine2 toScreen = canvas->rootCanvas()->WorldToScreen();
  for (Vec3 c : corners) sum = sum + toScreen.Apply(c.xy());
  Vec2 screen = sum * 0.25f;
  Renderer* r = o.engine().FindService<Renderer>();
  Vec2 world = (r ? r->view() : CameraView{}).ScreenToWorld(screen);
  return {world.x, world.y, 0};
}

}  // namespace fz
