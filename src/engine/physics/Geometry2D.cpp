/*
 * Answers area, convexity and containment questions about outlines and cuts outlines into convex
 * pieces. ConvexPieces welds the outline, turns it counter-clockwise and then takes one of three
 * routes: the outline whole, fan slices, or EarClip. The winding must be settled first, because
 * ear clipping reads a positive area as a convex corner. PieceBuffers carries both the scratch
 * lists and the result, and only its first count pieces belong to the latest call.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace fz::geom {

namespace {
// In square world units. An outline at or below this area gives no pieces at all, and a single
// triangle or slice at or below it is dropped.
constexpr float kSliverArea = 1e-7f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// With o (0,0), a (1,0) and b (0,1) it gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle; points on its border count as inside, which keeps ears honest.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return 0.5f * Cross(a, b, c); }

void Triangle(PieceBuffers& out, Vec2 a, Vec2 b, Vec2 c) {
  std::vector<Vec2>& t = out.Add();
  t.push_back(a);
  t.push_back(b);
  t.push_back(c);
}

// Expects a counter-clockwise outline. idx lists the corners still uncut; each round removes one
// and starts over, so the loop ends after at most size - 3 rounds.
void EarClip(const std::vector<Vec2>& poly, PieceBuffers& out) {
  std::vector<size_t>& idx = out.corners;
  idx.resize(poly.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  while (idx.size() > 3) {
    size_t n = idx.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = poly[idx[(i + n - 1) % n]], b = poly[idx[i]], c = poly[idx[(i + 1) % n]];
      float area = TriangleArea(a, b, c);
      if (area <= 0) {
        if (area == 0) {  // a collinear corner adds nothing: drop it
          idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
          clipped = true;
          break;
        }
        // A negative area is a reflex corner, which cannot be an ear.
        continue;
      }
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        Vec2 p = poly[idx[j]];
        // A corner repeated elsewhere in the outline would count as inside through the border rule
        // and block a good ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      // A sliver ear yields no triangle, but its corner still goes, so the loop moves on.
      if (area > kSliverArea) Triangle(out, a, b, c);
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple outline: keep what we have
  }
  if (idx.size() == 3) {
    Vec2 a = poly[idx[0]], b = poly[idx[1]], c = poly[idx[2]];
    if (TriangleArea(a, b, c) > kSliverArea) Triangle(out, a, b, c);
  }
}
}  // namespace

// Reuses an old piece's storage where there is one. The reference holds only until the next Add,
// which may move the list.
std::vector<Vec2>& PieceBuffers::Add() {
  if (count == pieces.size()) pieces.emplace_back();
  std::vector<Vec2>& piece = pieces[count++];
  piece.clear();
  return piece;
}

float SignedArea(const std::vector<Vec2>& outline) {
  double sum = 0;
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    Vec2 a = outline[i], b = outline[(i + 1) % n];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(sum * 0.5);
}

bool IsConvex(const std::vector<Vec2>& outline) {
  size_t n = outline.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    // Collinear corners have no turn and are skipped; an outline with no turn at all is not
    // convex.
    float c = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
    if (c == 0) continue;
    int s = c > 0 ? 1 : -1;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  return sign != 0;
}

bool PointInPolygon(const std::vector<Vec2>& outline, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, n = outline.size(), j = n - 1; i < n; j = i++) {
    Vec2 a = outline[i], b = outline[j];
    // The y test is half-open, so a corner level with p is not counted twice, and a horizontal
    // edge never reaches the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

std::vector<Vec2> Weld(const std::vector<Vec2>& points, float weld) {
  std::vector<Vec2> out;
  Weld(points, weld, out);
  return out;
}

void Weld(const std::vector<Vec2>& points, float weld, std::vector<Vec2>& out) {
  out.clear();
  float w2 = weld * weld;
  // Points are compared with the last one kept, not the last one read: with weld 1, x values 0,
  // 0.6, 1.2 keep 0 and 1.2.
  auto close = [w2](Vec2 a, Vec2 b) { Vec2 d = a - b; return d.x * d.x + d.y * d.y <= w2; };
  for (Vec2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!out.empty() && close(out.back(), p)) continue;
    out.push_back(p);
  }
  while (out.size() > 1 && close(out.front(), out.back())) out.pop_back();
}

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline) {
  PieceBuffers buffers;
  ConvexPieces(outline, buffers);
  // A dropped slice lowers count but leaves its vector behind, so the tail is cut off here.
  buffers.pieces.resize(buffers.count);
  return std::move(buffers.pieces);
}

void ConvexPieces(const std::vector<Vec2>& outline, PieceBuffers& out) {
  out.count = 0;
  std::vector<Vec2>& poly = out.poly;
  Weld(outline, 1e-4f, poly);
  if (poly.size() < 3) return;
  if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  if (std::fabs(SignedArea(poly)) <= kSliverArea) return;
  if (!IsConvex(poly)) return EarClip(poly, out);
  if (static_cast<int>(poly.size()) <= kMaxPieceVertices) {
    out.Add().assign(poly.begin(), poly.end());
    return;
  }
  // Fan slices around the first corner; each slice is convex because the whole is.
  const size_t span = kMaxPieceVertices - 2;
  // Neighbouring slices share a corner. Ten corners give 0,1..7 (eight corners) and then 0,7,8,9.
  for (size_t i = 1; i + 1 < poly.size(); i += span) {
    std::vector<Vec2>& piece = out.Add();
    piece.push_back(poly[0]);
    for (size_t k = i; k <= std::min(i + span, poly.size() - 1); ++k) piece.push_back(poly[k]);
    if (piece.size() < 3 || std::fabs(SignedArea(piece)) <= kSliverArea) --out.count;
  }
}

}  // namespace fz::geom
