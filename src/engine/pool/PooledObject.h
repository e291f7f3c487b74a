#pragma once
// Marks an object made by a pool, so that it can find its way back (ObjectPool::GiveBack).
#include <memory>

#include "engine/core/Component.h"

namespace fz {

class ObjectPool;

class PooledObject : public Component {
 public:
  explicit PooledObject(std::weak_ptr<ObjectPool*> pool) : pool_(std::move(pool)) {}
  // The pool that made this object, or null when that pool is gone.
  ObjectPool* pool() const {
    auto p = pool_.lock();
    return p ? *p : nullptr;
  }
  bool inPool = false;

 private:
  std::weak_ptr<ObjectPool*> pool_;
};

}  // namespace fz
