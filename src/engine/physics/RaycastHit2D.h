#pragma once
// One hit of a ray cast: the collider, where the ray met it and how far along it was.
// Reads false when nothing was hit.
#include "engine/core/Math.h"

namespace fz {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;          // world space
  Vec2 normal;         // surface normal at the point; facing back along the ray from inside
  float distance = 0;  // world units from the origin
  float fraction = 0;  // of the cast length; 0 when the ray starts inside
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace fz
