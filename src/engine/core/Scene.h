#pragma once
// One loaded scene: a name, its objects and its per-scene systems. Built by the builder
// registered under its name (see SceneManager); the objects of the survivors' scene
// ("DontDestroyOnLoad") outlive every scene change.
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace fz {

class Engine;
class GameObject;
class Transform;

class Scene {
 public:
  Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  std::vector<GameObject*> GetRootGameObjects() const;

  // The scene's system of type T, made on first use (T is built from Scene&).
  template <class T>
  T& System() {
    if (T* t = FindSystem<T>()) return *t;
    auto sys = std::make_unique<T>(*this);
    T* raw = sys.get();
    systems_.emplace_back(std::type_index(typeid(T)), std::move(sys));
    return *raw;
  }
  template <class T>
  T* FindSystem() const {
    for (auto& [type, sys] : systems_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(sys.get());
    return nullptr;
  }
  void FixedStepSystems(float dt);
  void DestroySystems();

 private:
  Engine& engine_;
  std::string name_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
};

}  // namespace fz
