#pragma once
// Placement of a game object: local position, Euler angles (degrees) and scale relative to
// its parent. World placement composes the parents in 2D: rotation about z turns the child,
// the x and y angles are kept (saved prizes carry all three) but do not bend the drawing.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace fz {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; ++version_; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; ++version_; }
  float localRotation() const { return localEuler_.z; }  // degrees about z
  void SetLocalRotation(float degrees) { localEuler_.z = degrees; ++version_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; ++version_; }

  // World space.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;  // degrees about z
  void SetRotation(float degrees);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world placement is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  // Finds a descendant by a path of names "a/b/c".
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;  // true for itself too

  // Bumped on every local change, so that observers (physics) can see code moved it.
  unsigned version() const { return version_; }

 private:
  friend class Engine;
  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  unsigned version_ = 0;
};

}  // namespace fz
