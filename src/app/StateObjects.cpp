#include "app/StateObjects.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace fz {

namespace {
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
}  // namespace

std::optional<Rect> StateObjects::ScreenRect(GameObject& obj) {
  auto* rt = obj.GetComponent<RectTransform>();
  Canvas* canvas = obj.GetComponentInParent<Canvas>();
  if (!rt || !canvas) return std::nullopt;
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
    auto r = ScreenRect(*o);
    if (!r) continue;
    nlohmann::json j;
    j["name"] = o->name();
    j["path"] = o->path();
    if (auto* t = o->GetComponent<Text>()) j["text"] = t->text();
    auto* g = o->GetComponent<Graphic>();
    j["visible"] = GroupAlpha(*o) > 0.001f && (!g || (g->isActiveAndEnabled() && g->color().a > 0.001f));
    auto* sel = o->GetComponent<Selectable>();
    j["interactable"] = sel ? sel->IsInteractable() : CanvasGroup::AllowsInteraction(*o);
    j["rect"] = {r->x, r->y, r->w, r->h};
    list.push_back(std::move(j));
  }
  // Registry order shifts as objects come and go: sort by path for stable dumps.
  std::stable_sort(list.begin(), list.end(),
                   [](const nlohmann::json& a, const nlohmann::json& b) { return a["path"] < b["path"]; });
  return list;
}

}  // namespace fz
