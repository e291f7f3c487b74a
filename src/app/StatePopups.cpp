/*
 * Reports each popup whose object is active as one JSON entry, made by walking the texts, images
 * and buttons below it. Only enabled components with something to show are kept, and buttons only
 * while they can be pressed, so the list tells what a script can tap now.
 */
#include "app/StatePopups.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

namespace {
// Cuts the root's path and the separator after it from the front. The length test keeps substr in
// range, and the root itself falls back to its name.
std::string Inside(const GameObject& root, const GameObject& o) {
  const std::string& p = o.path();
  const std::string& r = root.path();
  return p.size() > r.size() && p.compare(0, r.size(), r) == 0 ? p.substr(r.size() + 1) : o.name();
}
}  // namespace

nlohmann::json StatePopups::Describe(Engine& engine) {
  nlohmann::json out = nlohmann::json::object();
  // A popup's controller may sit disabled while its object shows: the object decides.
  for (PopupBaseController* p : engine.FindObjectsOfType<PopupBaseController>(true)) {
    GameObject& root = p->gameObject();
    if (!root.activeInHierarchy()) continue;
    nlohmann::json texts = nlohmann::json::object(), sprites = nlohmann::json::object();
    nlohmann::json buttons = nlohmann::json::array();
    // The path inside the popup is the key, so of two texts with the same path the later one
    // stays.
    for (Text* t : root.GetComponentsInChildren<Text>())
      if (t->isActiveAndEnabled() && !t->text().empty()) texts[Inside(root, t->gameObject())] = t->text();
    for (Image* i : root.GetComponentsInChildren<Image>())
      if (i->isActiveAndEnabled() && !i->sprite().empty())
        sprites[Inside(root, i->gameObject())] = i->overrideSprite().empty() ? i->sprite() : i->overrideSprite();
    for (Button* b : root.GetComponentsInChildren<Button>())
      if (b->isActiveAndEnabled() && b->IsInteractable()) buttons.push_back(b->gameObject().name());
    out[root.name()] = {{"path", root.path()}, {"hiding", p->isHiding}, {"texts", std::move(texts)},
                        {"sprites", std::move(sprites)}, {"buttons", std::move(buttons)}};
  }
  return out;
}

}  // namespace fz
