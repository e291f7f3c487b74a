/*
 * Finds the world position or box of an object so that effects can start or end at it. Widgets
 * under an overlay canvas go from their corners to the screen through the root canvas, then to the
 * world through the renderer's camera view; anything else uses its transform position.
 */
#include "game/creatures/WorldPoint.h"

#include <algorithm>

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
  // The root canvas decides, so a widget inside a nested canvas is judged by the mode it is
  // finally drawn in.
  if (!rt || !canvas || canvas->rootCanvas()->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay)
    return o.transform().position();
  Vec3 corners[4];
  rt->GetWorldCorners(corners);
  Vec2 sum;
  Affine2 toScreen = canvas->rootCanvas()->WorldToScreen();
  for (Vec3 c : corners) sum = sum + toScreen.Apply(c.xy());
  // The mean of the four corners is the centre wherever the pivot lies: corner x values 0, 0, 100
  // and 100 sum to 200 and give 50.
  Vec2 screen = sum * 0.25f;
  Renderer* r = o.engine().FindService<Renderer>();
  Vec2 world = (r ? r->view() : CameraView{}).ScreenToWorld(screen);
  return {world.x, world.y, 0};
}

Rect WorldPoint::BoxOf(const GameObject& obj) {
  auto& o = const_cast<GameObject&>(obj);
  auto* rt = o.GetComponent<RectTransform>();
  Canvas* canvas = o.GetComponentInParent<Canvas>();
  if (!rt || !canvas || canvas->rootCanvas()->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay) {
    Vec3 p = o.transform().position();
    return {p.x, p.y, 0, 0};
  }
  Vec3 corners[4];
  rt->GetWorldCorners(corners);
  Affine2 toScreen = canvas->rootCanvas()->WorldToScreen();
  Renderer* r = o.engine().FindService<Renderer>();
  CameraView view = r ? r->view() : CameraView{};
  // Both bounds start at a real corner; starting from zero would stretch the box to the world
  // origin.
  Vec2 lo = view.ScreenToWorld(toScreen.Apply(corners[0].xy())), hi = lo;
  for (Vec3 c : corners) {
    // Each corner is converted before the minimum and maximum are taken, so a rotated widget or a
    // flipped axis still gives a width and height that are not negative.
    Vec2 w = view.ScreenToWorld(toScreen.Apply(c.xy()));
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace fz
