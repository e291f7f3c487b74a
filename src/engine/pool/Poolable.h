#pragma once
// Components that want to hear when their object is taken from or given back to a pool
// derive from this as well as from Component.
namespace fz {

class Poolable {
 public:
  virtual ~Poolable() = default;
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
};

}  // namespace fz
