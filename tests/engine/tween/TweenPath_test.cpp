/*
 * Builds paths from short lists of points and checks where they lead. Progress from 0 to 1 is
 * measured along the path's length, so the tests either pick lengths that are easy to work out or
 * search the whole curve for a point.
 */
#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace fz {
namespace {

// Smallest distance from p to the curve, sampled finely.
float DistanceToCurve(const TweenPath& path, Vec3 p) {
  // Samples lie about length / 20000 apart: for a path of length 10 that is 0.0005, finer than the
  // 0.002 the caller allows.
  float best = 1e9f;
  for (int i = 0; i <= 20000; ++i) best = std::min(best, Vec3::Distance(path.Evaluate(i / 20000.0f), p));
  return best;
}

TEST(TweenPath, CatmullRomPassesThroughEveryPointAndEndsOnTheLast) {
  const std::vector<std::vector<Vec3>> shapes = {
      {{0, 0, 0}, {2, 3, 0}, {5, -1, 0}, {6, 4, 0}},
      {{-5, 2, 0}, {0, 6, 0}, {4, 2, 0}},             // the reward flights' three-point arc
      {{1, 1, 1}, {3, 1, 2}, {3, 4, 2}, {0, 4, 0}, {0, 0, 0}},
  };
  for (const auto& pts : shapes) {
    TweenPath path;
    path.Build(pts, PathType::CatmullRom, 10);
    EXPECT_EQ(path.Evaluate(0), pts.front());
    EXPECT_EQ(path.Evaluate(1), pts.back());
    // The progress at which the curve reaches an inner point depends on the lengths around it, so
    // the test searches for the point instead of computing where it falls.
    for (const Vec3& p : pts) EXPECT_LT(DistanceToCurve(path, p), 2e-3f) << p.x << "," << p.y;
  }
}

TEST(TweenPath, CatmullRomBendsBetweenPointsWhereLinearGoesStraight) {
  const std::vector<Vec3> pts = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  TweenPath linear, curve;
  linear.Build(pts, PathType::Linear, 10);
  curve.Build(pts, PathType::CatmullRom, 10);
  Vec3 a = linear.Evaluate(0.25f), b = curve.Evaluate(0.25f);
  EXPECT_NEAR(a.x, a.y, 1e-5f);  // on the straight first leg
  EXPECT_GT(Vec3::Distance(a, b), 0.01f);
  EXPECT_GT(curve.length(), linear.length() - 1e-4f);
}

TEST(TweenPath, ProgressIsAFractionOfTheLengthNotOfTheSegments) {
  // Legs of length 1 and 3: a quarter of the way is the corner.
  TweenPath path;
  path.Build(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathType::Linear, 10);
  EXPECT_FLOAT_EQ(path.length(), 4.0f);
  Vec3 corner = path.Evaluate(0.25f);
  EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
  EXPECT_NEAR(corner.y, 0.0f, 1e-5f);
  // 0.625 of length 4 is 2.5. The first leg uses up 1, which leaves 1.5 along the second.
  Vec3 mid = path.Evaluate(0.625f);
  EXPECT_NEAR(mid.y, 1.5f, 1e-5f);
}

TEST(TweenPath, DegeneratePathsStayPut) {
  TweenPath one;
  one.Build(std::vector<Vec3>{{2, 3, 0}}, PathType::CatmullRom, 10);
  EXPECT_EQ(one.Evaluate(0.5f), (Vec3{2, 3, 0}));
  TweenPath none;
  // No points at all gives a default vector.
  none.Build({}, PathType::Linear, 10);
  EXPECT_EQ(none.Evaluate(0.5f), (Vec3{}));
  TweenPath same;
  // Two equal points make a path without length, so progress cannot simply be divided by it. The
  // result must still be the point itself.
  same.Build(std::vector<Vec3>{{1, 1, 0}, {1, 1, 0}}, PathType::CatmullRom, 10);
  EXPECT_EQ(same.Evaluate(0.3f), (Vec3{1, 1, 0}));
}

}  // namespace
}  // namespace fz
