/*
 * Lists what a player could see as JSON, one entry for each active named object that has a
 * rectangle on the screen. The rectangle comes from the UI canvas when there is one, otherwise
 * from the sprite's bounds through the main camera, and an object with neither is left out.
 * Colour, alpha and picture are then read from its components. Sorting and counting come last
 * because both need the whole list.
 */
#include "app/StateObjects.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace fz {

namespace {
// Multiplies the alphas of the groups from the object upwards, so 0.5 inside 0.5 gives 0.25. A
// group that ignores its parents still counts itself, then ends the walk.
float GroupAlpha(const GameObject& obj) {
  float a = 1;
  for (const Transform* t = &obj.transform(); t; t = t->parent()) {
    if (auto* g = t->gameObject().GetComponent<CanvasGroup>()) {
      a *= g->alpha();
      if (g->ignoreParentGroups()) break;
    }
  }
  return a;
}
std::string Hex(Color c) {
  // Clamping first keeps each channel at two digits: 0.5 becomes 128, written 80, and 1.7 becomes
  // FF.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

// A world sprite's rectangle on the screen through the main camera.
std::optional<Rect> SpriteRect(GameObject& obj, const SpriteRenderer& sprite) {
  Camera* cam = Camera::main(obj.engine());
  Rect b = sprite.localBounds();
  if (!cam || (b.w <= 0 && b.h <= 0)) return std::nullopt;
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  // All four corners are projected because a rotated sprite's extremes can lie at any of them; the
  // result is the upright box around them.
  for (Vec2 c : {Vec2{b.x, b.y}, Vec2{b.x + b.w, b.y}, Vec2{b.x, b.y + b.h}, Vec2{b.x + b.w, b.y + b.h}}) {
    Vec3 p = cam->WorldToScreenPoint(obj.transform().TransformPoint({c.x, c.y, 0}));
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return Rect{minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

std::optional<Rect> StateObjects::ScreenRect(GameObject& obj) {
  auto* rt = obj.GetComponent<RectTransform>();
  Canvas* canvas = obj.GetComponentInParent<Canvas>();
  if (!rt || !canvas) return std::nullopt;
  // A nested canvas is mapped through its root canvas, and the nearest canvas serves only when
  // there is no root.
  Canvas* root = canvas->rootCanvas();
  Affine2 toScreen = (root ? root : canvas)->WorldToScreen();
  Vec3 corners[4];
  rt->GetWorldCorners(corners);
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (Vec3 c : corners) {
    Vec2 p = toScreen.Apply(c.xy());
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return Rect{minX, minY, maxX - minX, maxY - minY};
}

std::optional<Vec2> StateObjects::CenterOf(GameObject& obj) {
  if (auto r = ScreenRect(obj)) return r->Center();
  // Off the UI the point is the object's own position, not the middle of its sprite, so the two
  // differ when the sprite's bounds are not centred on it.
  if (Camera* cam = Camera::main(obj.engine())) {
    Vec3 p = cam->WorldToScreenPoint(obj.transform().position());
    return Vec2{p.x, p.y};
  }
  return std::nullopt;
}

nlohmann::json StateObjects::Describe(Engine& engine) {
  nlohmann::json list = nlohmann::json::array();
  for (GameObject* o : engine.objects()) {
    if (!o->activeInHierarchy() || o->name().empty()) continue;
    auto* sprite = o->GetComponent<SpriteRenderer>();
    auto r = ScreenRect(*o);
    if (!r && sprite && sprite->isActiveAndEnabled()) r = SpriteRect(*o, *sprite);
    if (!r) continue;
    nlohmann::json j;
    j["name"] = o->name();
    j["path"] = o->path();
    if (auto* t = o->GetComponent<Text>()) j["text"] = t->text();
    auto* g = o->GetComponent<Graphic>();
    float alpha = GroupAlpha(*o);
    if (g) {
      j["color"] = Hex(g->color());
      // A disabled graphic counts as alpha 0, so the object stays in the list but is reported as
      // not visible.
      alpha *= g->isActiveAndEnabled() ? g->color().a : 0.0f;
    } else if (sprite) {
      j["color"] = Hex(sprite->color());
      alpha *= sprite->isActiveAndEnabled() ? sprite->color().a : 0.0f;
    }
    if (auto* image = o->GetComponent<Image>())
      j["sprite"] = image->overrideSprite().empty() ? image->sprite() : image->overrideSprite();
    else if (sprite)
      j["sprite"] = sprite->sprite();
    j["alpha"] = std::round(alpha * 1000) / 1000;
    j["visible"] = alpha > 0.001f;
    auto* sel = o->GetComponent<Selectable>();
    // An object without a selectable of its own takes the answer of the canvas groups.
    j["interactable"] = sel ? sel->IsInteractable() : CanvasGroup::AllowsInteraction(*o);
    if (sprite) j["sortingOrder"] = sprite->sortingOrder();
    else if (Canvas* c = o->GetComponentInParent<Canvas>()) j["sortingOrder"] = c->sortingOrder();
    j["rotation"] = o->transform().rotation();
    j["rect"] = {r->x, r->y, r->w, r->h};
    list.push_back(std::move(j));
  }
  // Registry order shifts as objects come and go: sort by path for stable dumps.
  std::stable_sort(list.begin(), list.end(),
                   [](const nlohmann::json& a, const nlohmann::json& b) { return a["path"] < b["path"]; });
  // Clones of one template share a path: each says how many are active.
  std::map<std::string, int> same;
  // The counts need a full pass before any is written: three objects with one path each get count
  // 3.
  for (auto& j : list) ++same[j["path"].get<std::string>()];
  for (auto& j : list) j["count"] = same[j["path"].get<std::string>()];
  return list;
}

}  // namespace fz
