#pragma once
// The outline of a collider in its object's local space, before the object's scale, in
// world units: a box (size, centred), a circle, a polygon (any simple outline in either
// winding; concave ones are cut into convex pieces for the solver) or an open chain of
// edges (solid from both sides, no area). Filled in by the factories below.
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace fz {

enum class ShapeKind { Box, Circle, Polygon, Edge };

struct ColliderShape {
  ShapeKind kind = ShapeKind::Box;
  Vec2 size{1, 1};           // box
  float radius = 0.5f;       // circle
  std::vector<Vec2> points;  // polygon outline or edge chain

  static ColliderShape Box(Vec2 size) { ColliderShape s; s.kind = ShapeKind::Box; s.size = size; return s; }
  static ColliderShape Circle(float radius) { ColliderShape s; s.kind = ShapeKind::Circle; s.radius = radius; return s; }
  static ColliderShape Polygon(std::vector<Vec2> outline) {
    ColliderShape s; s.kind = ShapeKind::Polygon; s.points = std::move(outline); return s;
  }
  static ColliderShape Edge(std::vector<Vec2> chain) {
    ColliderShape s; s.kind = ShapeKind::Edge; s.points = std::move(chain); return s;
  }
};

}  // namespace fz
