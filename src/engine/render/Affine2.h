#pragma once
// A 2D affine map p' = (a x + c y + tx, b x + d y + ty). Drawing composes local space, world
// space and screen space with it; a skew survives composition but is dropped when drawn.
#include <cmath>

#include "engine/core/Math.h"

namespace fz {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The map that applies this one first, then next.
  constexpr Affine2 Then(const Affine2& n) const {
    return {n.a * a + n.c * b, n.b * a + n.d * b,          n.a * c + n.c * d,
            n.b * c + n.d * d, n.a * tx + n.c * ty + n.tx, n.b * tx + n.d * ty + n.ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  // False (and *out untouched) when the map squashes the plane to a line.
  bool Invert(Affine2* out) const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return false;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    *out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    return true;
  }
  static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // The map taking (0,0), (1,0) and (0,1) to origin, xEnd and yEnd.
  static constexpr Affine2 FromPoints(Vec2 origin, Vec2 xEnd, Vec2 yEnd) {
    return {xEnd.x - origin.x, xEnd.y - origin.y, yEnd.x - origin.x, yEnd.y - origin.y, origin.x, origin.y};
  }
};

}  // namespace fz
