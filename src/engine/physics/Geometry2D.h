#pragma once
// Plane geometry the colliders need apart from the solver: point-in-outline tests, areas,
// and cutting an outline into convex pieces small enough for the solver (at most
// kMaxPieceVertices corners each). Pure functions on world-unit points.
#include <vector>

#include "engine/core/Math.h"

namespace fz::geom {

constexpr int kMaxPieceVertices = 8;

// Positive for counter-clockwise outlines.
float SignedArea(const std::vector<Vec2>& outline);
bool IsConvex(const std::vector<Vec2>& outline);
// Even-odd rule, so it holds for concave outlines too; points on an edge may go either way.
bool PointInPolygon(const std::vector<Vec2>& outline, Vec2 p);
// Convex pieces covering a simple outline: the outline itself when it is convex and small,
// fan slices of a larger convex one, or triangles (ear clipping) of a concave one. Sliver
// pieces are left out. An outline that is not simple gives a best-effort cover.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline);
// Drops repeated points (closer than weld) and a closing point equal to the first.
std::vector<Vec2> Weld(const std::vector<Vec2>& points, float weld);

// The same pieces into buffers that keep their room between calls, so a collider that
// comes back on (a pooled prize, one the claw paused) builds its shape without the heap.
struct PieceBuffers {
  std::vector<std::vector<Vec2>> pieces;  // the first count are this call's
  size_t count = 0;
  std::vector<Vec2> poly;
  std::vector<size_t> corners;
  std::vector<Vec2>& Add();
};
void ConvexPieces(const std::vector<Vec2>& outline, PieceBuffers& out);
void Weld(const std::vector<Vec2>& points, float weld, std::vector<Vec2>& out);

}  // namespace fz::geom
