#pragma once
// What a solid contact tells each of the two objects, seen from the one receiving it:
// the other object's collider, our own collider, and how the contact began (relative
// velocity before the solver pushed them apart, normal and points).
#include "engine/core/Math.h"

namespace fz {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision2D {
  Collider2D* collider = nullptr;     // the other object's collider
  Collider2D* ownCollider = nullptr;  // ours, the one that was touched
  Vec2 relativeVelocity;              // other minus ours, world units per second
  Vec2 normal;                        // from ours toward the other
  int pointCount = 0;                 // 0 for an exit
  Vec2 points[2];                     // world space

  GameObject& gameObject() const;     // the other object
  Transform& transform() const;
  Rigidbody2D* rigidbody() const;     // the other body, null when it has none
};

}  // namespace fz
