/*
 * Composes placements along the parent chain, inverts them, and keeps the links between parents
 * and children consistent. World values are not cached: each query walks up to the root, so a
 * moved parent shows in its descendants at once, although only its own version changes. The world
 * setters work the other way, converting to the parent's space and storing local values.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace fz {

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
  return s;
}

float Transform::rotation() const {
  float r = localEuler_.z;
  for (Transform* p = parent_; p; p = p->parent_) r += p->localEuler_.z;
  return r;
}

Vec3 Transform::eulerAngles() const {
  Vec3 e = localEuler_;
  e.z = rotation();
  return e;
}

// Scale, then rotation, then offset, one level at a time up to the root. With scale 2, rotation
// 180 and position (5, 0), the local point (1, 0) becomes (2, 0), then (-2, 0), then (3, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 s = Vec3::Scale(local, localScale_);
  Vec2 r = math::Rotate(s.xy(), localEuler_.z);
  Vec3 p{r.x + localPosition_.x, r.y + localPosition_.y, s.z + localPosition_.z};
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in the reverse order, so the outermost parent is undone first. An axis
// with zero scale has lost its coordinate and gives 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 d = p - localPosition_;
  Vec2 r = math::Rotate(d.xy(), -localEuler_.z);
  auto div = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(d.z, localScale_.z)};
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(float degrees) {
  SetLocalRotation(degrees - (parent_ ? parent_->rotation() : 0.0f));
}

void Transform::SetEulerAngles(Vec3 world) {
  localEuler_ = {world.x, world.y, world.z - (parent_ ? parent_->rotation() : 0.0f)};
  ++version_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // Taken before the links change, because all three are computed through parent_.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  Transform* old = parent_;
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    // A world scale of 2 under a parent of scale 4 is stored as 0.5.
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  ++version_;
  owner_.OnParentChanged(old);
}

// Each name is matched among direct children, and a dead end moves on to the next child of that
// name: "a/b" is found even if only the second "a" has a "b".
Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_.name() != head) continue;
    if (slash == std::string::npos) return c;
    if (Transform* t = c->Find(path.substr(slash + 1))) return t;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Counted without this transform: of three siblings two remain, so an index of 5 becomes 2, the
  // last place.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace fz
