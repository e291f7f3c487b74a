/*
 * Owns the components of one object and finds them by type, on the object itself, down its subtree
 * or up its parents. The typed searches share one test, a dynamic_cast plus the component's
 * destroyed_ flag, so a flagged component is passed over while it still sits in the list. Downward
 * searches also rely on the cached activity flag, which is refreshed from the parent towards the
 * children.
 */
#pragma once
// A named thing in a scene: tag, layer, an active flag, a Transform and components.
// Created through a Scene or the Engine; destroyed (deferred to the end of the frame,
// with its children) through Engine::Destroy.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace fz {

class Engine;
class Scene;

class GameObject : public Object {
 public:
  GameObject(Engine& engine, Scene* scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  Engine& engine() const { return engine_; }

  // The object's own switch; it can be true while an inactive ancestor keeps activeInHierarchy()
  // false.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyRequested() const { return destroyRequested_; }

  // Path of names from the root, "Canvas/Popup/btnClose".
  std::string path() const;

  // T's constructor runs before Attach sets the owner, so it cannot use its game object yet. The
  // object keeps ownership; the returned pointer is borrowed.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  // fn(T*) for each living component of type T, in order, without building a list.
  template <class T, class Fn>
  void ForEachComponent(Fn&& fn) const {
    // fn must not add components to this object, as growing the vector would invalidate the loop;
    // GetComponents returns a separate list for that.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) fn(t);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object ends its whole branch, since nothing below it can be active. The search
    // is depth first: a match under the first child wins over one on the second child itself.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    // Starts at the object itself and, unlike the downward searches, ignores activity.
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  // Unlike the searches, this includes components already flagged destroyed.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);
  void OnParentChanged(Transform* oldParent);
  void RefreshActiveInHierarchy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* ch : transform_.children())
      ch->gameObject().CollectInChildren(out, includeInactive);
  }

  Engine& engine_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // activeSelf_ combined with the parent's cached value, so reading it needs no climb; true at
  // first, as for an active root.
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  // Declared before components_, so the components are destroyed first and the transform still
  // exists in their destructors.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  size_t registryIndex_ = 0;
};

}  // namespace fz
