/*
 * Keeps each object's cached active flag in step with its ancestors and its scene with its
 * parent's, telling the engine of these changes and of new components.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace fz {

GameObject::GameObject(Engine& engine, Scene* scene, std::string name)
    : engine_(engine), scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  Transform* p = transform_.parent();
  bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  // An unchanged result ends the walk, since the descendants see nothing new: a child whose own
  // flag is off stays off when its parent turns on.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  engine_.OnActivationChanged(*this, now);
  auto children = transform_.children();  // callbacks may re-parent
  for (Transform* c : children) c->gameObject().RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged(Transform* /*oldParent*/) {
  // Moved before the activity refresh, so the callbacks of that refresh run after the move; an
  // object that becomes a root keeps its scene.
  if (Transform* p = transform_.parent(); p && p->gameObject().scene_ != scene_)
    engine_.MoveToScene(*this, p->gameObject().scene_);
  RefreshActiveInHierarchy();
}

std::string GameObject::path() const {
  std::string out = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) out = t->gameObject().name_ + "/" + out;
  return out;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  engine_.RegisterComponent(raw);
}

}  // namespace fz
