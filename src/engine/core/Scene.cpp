/*
 * Leaves objects to the engine, which tracks them by scene, and itself steps and destroys the
 * systems it owns.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace fz {

Scene::~Scene() { DestroySystems(); }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  return engine_.CreateGameObjectIn(this, std::move(name), parent);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const { return engine_.RootsOf(this); }

void Scene::FixedStepSystems(float dt) {
  // Goes by index because a step may create another system and so move the vector's storage; the
  // new one is stepped in the same pass.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedStep(dt);
}

// The newest goes first, so a system can still rely on those made before it.
void Scene::DestroySystems() {
  while (!systems_.empty()) systems_.pop_back();
}

}  // namespace fz
