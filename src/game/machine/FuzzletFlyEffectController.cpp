/*
 * Builds the template for a flying reward picture: a root to be moved and turned, with the sprite
 * on a child that has its own scale.
 */
#include "game/machine/FuzzletFlyEffectController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace fz {

Prefab FuzzletFlyEffectController::MakePrefab(std::string name, std::string sprite, float iconScale, int sortingOrder) {
  // Captures by value because the builder runs after MakePrefab has returned, when its parameters
  // are gone. Every object built from the template repeats these steps.
  return Prefab{name, [=](GameObject& root) {
                  auto* fly = root.AddComponent<FuzzletFlyEffectController>();
                  GameObject* child = root.engine().CreateGameObject("icon", &root.transform());
                  child->transform().SetLocalScale({iconScale, iconScale, 1});
                  fly->icon = child->AddComponent<SpriteRenderer>(sprite);
                  fly->icon->SetSortingLayer(kSortingLayer);
                  fly->icon->SetSortingOrder(sortingOrder);
                }};
}

}  // namespace fz
