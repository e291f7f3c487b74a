/*
 * Hands out copies of one prefab and takes them back for reuse. Handles go dead when a copy is
 * destroyed elsewhere, so the counts skip such entries. Copies hold self_ weakly, which lets them
 * tell whether their pool still exists.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/pool/Poolable.h"
#include "engine/pool/PooledObject.h"

namespace fz {

ObjectPool::ObjectPool(Engine& engine, Prefab prefab, Transform* holder)
    : engine_(engine), prefab_(std::move(prefab)), self_(std::make_shared<ObjectPool*>(this)) {
  if (holder) {
    holder_ = &holder->gameObject();
  } else {
    holder_ = engine_.CreateGameObject("Pool " + prefab_.name);
    ownsHolder_ = true;
  }
}

ObjectPool::~ObjectPool() {
  *self_ = nullptr;
  if (ownsHolder_ && holder_) engine_.Destroy(holder_.get());
}

GameObject* ObjectPool::Take(Transform* parent) {
  // Copies destroyed while resting leave dead handles; dropping them first makes back() usable.
  std::erase_if(resting_, [](const Handle<GameObject>& h) { return !h; });
  GameObject* obj = nullptr;
  if (!resting_.empty()) {
    obj = resting_.back().get();
    resting_.pop_back();
    obj->transform().SetParent(parent, false);
  } else {
    {
      Engine::BuildScope scope(engine_);
      obj = engine_.Instantiate(prefab_, parent);
      obj->AddComponent<PooledObject>(std::weak_ptr<ObjectPool*>(self_));
      obj->SetActive(false);
    }
    all_.emplace_back(obj);
  }
  if (auto* mark = obj->GetComponent<PooledObject>()) mark->inPool = false;
  obj->SetActive(true);
  for (auto* p : obj->GetComponentsInChildren<Poolable>(true)) p->OnSpawned();
  return obj;
}

bool ObjectPool::GiveBack(GameObject* obj) {
  if (!obj) return false;
  auto* mark = obj->GetComponent<PooledObject>();
  if (!mark || mark->pool() != this) return false;
  // A second return succeeds without another entry in resting_, or two callers could get the same
  // object.
  if (mark->inPool) return true;
  mark->inPool = true;
  // Hooks run before the copy is deactivated and moved to the holder.
  for (auto* p : obj->GetComponentsInChildren<Poolable>(true)) p->OnDespawned();
  obj->SetActive(false);
  obj->transform().SetParent(holder_ ? &holder_->transform() : nullptr, false);
  resting_.emplace_back(obj);
  return true;
}

bool ObjectPool::Return(GameObject* obj) {
  auto* mark = obj ? obj->GetComponent<PooledObject>() : nullptr;
  ObjectPool* pool = mark ? mark->pool() : nullptr;
  return pool && pool->GiveBack(obj);
}

// All copies are taken before any goes back, or Take would keep returning the same one. With 2
// resting and count 5, Take empties the 2, then makes 3, and all 5 go back.
void ObjectPool::Prewarm(int count) {
  std::vector<GameObject*> taken;
  while (countInactive() + static_cast<int>(taken.size()) < count) taken.push_back(Take());
  for (auto* o : taken) GiveBack(o);
}

int ObjectPool::countInactive() const {
  return static_cast<int>(std::count_if(resting_.begin(), resting_.end(), [](auto& h) { return static_cast<bool>(h); }));
}

int ObjectPool::countAll() const {
  return static_cast<int>(std::count_if(all_.begin(), all_.end(), [](auto& h) { return static_cast<bool>(h); }));
}

}  // namespace fz
