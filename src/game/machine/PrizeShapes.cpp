#include "game/machine/PrizeShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace fz {

namespace {

// An egg: an ellipse whose upper half is a little narrower.
std::vector<Vec2> Egg(float r) {
  std::vector<Vec2> out;
  constexpr int kPoints = 14;
  for (int i = 0; i < kPoints; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / kPoints;
    float s = std::sin(a);
    float narrow = s > 0 ? 1.0f - 0.18f * s : 1.0f;
    out.push_back({std::cos(a) * 0.8f * r * narrow, s * r});
  }
  return out;
}

// A coin: an octagon, round enough to look like the face, flat enough not to roll away.
std::vector<Vec2> Coin(float r) {
  std::vector<Vec2> out;
  for (int i = 0; i < 8; ++i) {
    float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / 8;
    out.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  return out;
}

// A cut gem: a flat crown over a pointed pavilion.
std::vector<Vec2> Gem(float r) {
  return {{0, -r}, {r, 0.2f * r}, {0.55f * r, 0.7f * r}, {-0.55f * r, 0.7f * r}, {-r, 0.2f * r}};
}

// A stone: an irregular hexagon, so a pile of stones does not stack like tiles.
std::vector<Vec2> Stone(float r) {
  const float radii[6] = {1.0f, 0.9f, 0.97f, 0.88f, 1.0f, 0.92f};
  std::vector<Vec2> out;
  for (int i = 0; i < 6; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / 6 + 0.3f;
    out.push_back({std::cos(a) * r * radii[i], std::sin(a) * r * radii[i]});
  }
  return out;
}

// A carrot, upright as drawn: a long taper from the leafy top down to the tip.
std::vector<Vec2> Carrot(float r) {
  const float half = 1.3f * r, thick = 0.55f * r;
  return {{0.75f * thick, half}, {thick, 0.8f * half}, {0.6f * thick, -0.3f * half}, {0.12f * thick, -half},
          {-0.12f * thick, -half}, {-0.6f * thick, -0.3f * half}, {-thick, 0.8f * half}, {-0.75f * thick, half}};
}

}  // namespace

Vec2 PrizeShapes::Extent(ModelType kind, float radius) {
  ColliderShape s = For(kind, radius);
  if (s.kind == ShapeKind::Circle) return {2 * s.radius, 2 * s.radius};
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (Vec2 p : s.points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x1 - x0, y1 - y0};
}

ColliderShape PrizeShapes::For(ModelType kind, float radius) {
  float r = radius > 0.05f ? radius : 0.05f;
  if (IsEggModel(kind)) return ColliderShape::Polygon(Egg(r));
  if (IsStoneModel(kind)) return ColliderShape::Polygon(Stone(r));
  switch (kind) {
    case ModelType::MCoin: return ColliderShape::Polygon(Coin(r));
    case ModelType::MGem: return ColliderShape::Polygon(Gem(r));
    case ModelType::MCarrot: return ColliderShape::Polygon(Carrot(r));
    default: return ColliderShape::Circle(r);
  }
}

}  // namespace fz
