#pragma once
// A template of an object: a name and a builder that adds its components and children.
// Engine::Instantiate makes a copy; ObjectPool keeps copies for reuse.
#include <functional>
#include <string>

namespace fz {

class GameObject;

struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;
};

}  // namespace fz
