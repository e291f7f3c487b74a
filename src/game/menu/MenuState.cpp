/*
 * Builds a JSON snapshot of the open menu by asking its manager for the three creature slots and
 * reading each creature's transform and public state. The creature held and the character shown
 * come from the manager's own handles.
 */
#include "game/menu/MenuState.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/menu/FuzzletController.h"
#include "game/menu/MenuScreenManager.h"

namespace fz {

nlohmann::json MenuState::Describe() {
  MenuScreenManager* manager = MenuScreenManager::Instance();
  if (!manager) return nullptr;
  Camera* camera = Camera::main(manager->engine());
  nlohmann::json walkers = nlohmann::json::array();
  nlohmann::json ground = nullptr;
  // GetFuzzletAtIndex answers with the third creature for an index past 1, so the bound of 3 keeps
  // it from being listed twice. A null slot is skipped, which moves later walkers up in the array.
  for (int i = 0; i < 3; ++i) {
    FuzzletController* w = manager->GetFuzzletAtIndex(i);
    if (!w) continue;
    const Vec3 p = w->transform().position();
    const Vec3 screen = camera ? camera->WorldToScreenPoint(p) : Vec3{};
    const bool shown = w->gameObject().activeInHierarchy();
    walkers.push_back({{"name", w->gameObject().name()},
                       {"shown", shown},
                       {"x", p.x},
                       {"y", p.y},
                       {"z", p.z},
                       {"screenX", screen.x},
                       {"screenY", screen.y},
                       {"walking", w->DoRun},
                       {"jumping", w->isJumping},
                       {"held", w->isPaused},
                       {"returning", w->isMovingBackToIsland},
                       {"state", shown && w->anim ? w->anim->currentStateName() : ""}});
    // The first shown walker supplies the ground for the whole screen; with none shown it stays
    // null. A box with x -3 and w 6 gives left -3 and right 3.
    if (shown && ground.is_null()) {
      const Rect& b = w->movementBound;
      ground = {{"left", b.x}, {"right", b.x + b.w}, {"bottom", b.y}, {"top", b.y + b.h}, {"centreY", w->centreY()}};
    }
  }
  nlohmann::json held = nullptr;
  if (manager->selectedFuzzlet) held = manager->selectedFuzzlet->gameObject().name();
  nlohmann::json character = nullptr;
  if (manager->equipedCharacter) character = manager->equipedCharacter->name();
  return {{"walkers", walkers}, {"ground", ground}, {"held", held}, {"character", character}};
}

}  // namespace fz
