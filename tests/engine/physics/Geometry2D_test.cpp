// Cutting outlines into pieces the solver accepts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Geometry2D.h"

namespace fz::geom {
namespace {

// Points of a regular polygon, counter-clockwise from (r, 0). The first point is not repeated at
// the end.
std::vector<Vec2> Circle(int n, float r) {
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

struct PieceCase {
  const char* name;
  std::vector<Vec2> outline;
  size_t pieces;
};
// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class ConvexCut : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ConvexCut, PiecesAreSmallConvexAndCoverTheOutlineExactly) {
  const PieceCase& p = GetParam();
  auto pieces = ConvexPieces(p.outline);
  EXPECT_EQ(pieces.size(), p.pieces);
  float area = 0;
  for (auto& piece : pieces) {
    EXPECT_LE(piece.size(), static_cast<size_t>(kMaxPieceVertices));
    EXPECT_TRUE(IsConvex(piece));
    EXPECT_GT(SignedArea(piece), 0) << "counter-clockwise";
    area += SignedArea(piece);
  }
  // Pieces are always counter-clockwise, but a clockwise outline has a negative area, hence the
  // absolute value.
  EXPECT_NEAR(area, std::fabs(SignedArea(p.outline)), 1e-4f);
}

// Three pieces of the twenty-gon share two cuts, giving 20 + 4 = 24 vertices, or eight each. The L
// has six corners and its count matches 6 - 2 triangles. ClosedAgain repeats its first point, and
// Flat encloses no area, so nothing is left to cut.
INSTANTIATE_TEST_SUITE_P(
    Geometry, ConvexCut,
    ::testing::Values(PieceCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                      PieceCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
                      PieceCase{"ClosedAgain", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 1},
                      PieceCase{"Twenty-gon", Circle(20, 1), 3},
                      PieceCase{"ElShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
                      PieceCase{"Flat", {{0, 0}, {1, 0}, {2, 0}}, 0}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest does not accept a dash in a test name, so "Twenty-gon" becomes "Twentygon".
      n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
      return n;
    });

TEST(Geometry, PointInPolygonHonoursConcaveNotches) {
  std::vector<Vec2> el = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_TRUE(PointInPolygon(el, {0.5f, 1.5f}));
  EXPECT_TRUE(PointInPolygon(el, {1.5f, 0.5f}));
  // Inside the outline's bounding box but in the notch, so a test of bounds or of the convex hull
  // would wrongly accept one of these points.
  EXPECT_FALSE(PointInPolygon(el, {1.5f, 1.5f}));
  EXPECT_FALSE(PointInPolygon(el, {-0.1f, 0.5f}));
}

}  // namespace
}  // namespace fz::geom
