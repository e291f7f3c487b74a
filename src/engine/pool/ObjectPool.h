#pragma once
// Copies of one template for reuse. Take hands out an inactive copy (making one when none is
// left) and activates it; GiveBack deactivates it and keeps it under the pool's holder.
// An object taken again is the same object. Copies made by a pool carry a PooledObject.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace fz {

class Engine;
class GameObject;
class Transform;

class ObjectPool {
 public:
  // holder: where resting copies wait (made in the active scene when null).
  ObjectPool(Engine& engine, Prefab prefab, Transform* holder = nullptr);
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  GameObject* Take(Transform* parent = nullptr);
  // Gives back a copy of this pool; returns false for anything else.
  bool GiveBack(GameObject* obj);
  // Gives back through the pool that made obj; false when none did (or it is gone).
  static bool Return(GameObject* obj);
  void Prewarm(int count);

  const Prefab& prefab() const { return prefab_; }
  int countInactive() const;
  int countAll() const;

 private:
  Engine& engine_;
  Prefab prefab_;
  Handle<GameObject> holder_;
  bool ownsHolder_ = false;
  std::vector<Handle<GameObject>> all_;
  std::vector<Handle<GameObject>> resting_;
  std::shared_ptr<ObjectPool*> self_;
};

}  // namespace fz
