/*
 * Checks the values tweens write: angles, world positions, paths, plain numbers and colours, and
 * how start, end and ease are chosen. Tests set a start, step the frames and read the value
 * midway, where a wrong start or ease shows, and at the end, where it must settle on the target.
 * Transform tweens write to the fixture's transform, the others hand their values to a callback.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenFixture.h"

namespace fz {
namespace {

using TweenValues = TweenFixture;

TEST_F(TweenValues, RotationTakesTheShortWayOrTheFullTurn) {
  struct Case {
    float from, to;
    RotateMode mode;
    float half, end;  // angle at the middle and at the end, as written
  };
  // Angles are not wrapped: 350 to 10 differs by -340, which Shortest turns into +20, so it ends
  // at 370. 1080 is three whole turns, which Shortest reduces to none.
  const Case cases[] = {
      {350, 10, RotateMode::Shortest, 360, 370},     // through 0, not back round
      {10, 350, RotateMode::Shortest, 0, -10},
      {0, 1080, RotateMode::Full, 540, 1080},        // a flight's three turns
      {0, -720, RotateMode::Full, -360, -720},
      {0, 1080, RotateMode::Shortest, 0, 0},         // the same angle: no turn at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    tr.SetLocalRotation(c.from);
    tweens.LocalRotate(tr, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(tr.localRotation(), c.half, 1e-2f);
    Frames(30);
    EXPECT_NEAR(tr.localRotation(), c.end, 1e-3f);
  }
}

TEST_F(TweenValues, RelativeRotationTurnsByTheAmount) {
  tr.SetLocalRotation(30);
  // Full keeps the whole turn, 30 + 360 = 390; the short way would cut 360 to nothing.
  tweens.LocalRotate(tr, 360, 0.5f, RotateMode::Full).SetRelative();
  Frames(30);
  EXPECT_NEAR(tr.localRotation(), 390.0f, 1e-3f);
}

TEST_F(TweenValues, MoveOnOneAxisLeavesTheOthersToOtherCode) {
  tweens.MoveX(tr, 2, 1.0f);
  Frames(30);
  // A tween that wrote back a whole position kept from its start would undo this y and z.
  tr.SetPosition({tr.position().x, 7, 1});  // someone else moves y and z meanwhile
  Frames(30);
  EXPECT_EQ(tr.position(), (Vec3{2, 7, 1}));
}

TEST_F(TweenValues, WorldMovesAndPathsUseWorldSpaceUnderAMovedParent) {
  GameObject* parent = engine.CreateGameObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  tr.SetParent(&parent->transform(), false);
  tweens.Move(tr, {12, 1, 0}, 0.5f);
  Frames(30);
  EXPECT_EQ(tr.position(), (Vec3{12, 1, 0}));
  // World x 12 under a parent at x 10 is local 2.
  EXPECT_NEAR(tr.localPosition().x, 2.0f, 1e-5f);
}

TEST_F(TweenValues, APathTweenVisitsItsPointsAndEndsOnTheLast) {
  const std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    // The previous path type left the object on the last point.
    tr.SetPosition(points[0]);
    tweens.Path(tr, points, 1.0f, type, 10).SetEase(Ease::InQuad);
    // Starts far beyond any real distance, so the first frame's measurement replaces it.
    std::vector<float> nearest(points.size(), 1e9f);
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      for (size_t k = 0; k < points.size(); ++k)
        nearest[k] = std::min(nearest[k], Vec3::Distance(tr.position(), points[k]));
    }
    EXPECT_EQ(tr.position(), points.back());
    // At 60 frames a second the object steps at most ~0.25 units here.
    for (size_t k = 0; k < points.size(); ++k) EXPECT_LT(nearest[k], 0.3f) << k;
  }
}

TEST_F(TweenValues, ValueTweensHandEveryStepToTheirCallback) {
  std::vector<int> ints;
  tweens.IntValue(0, 100, 1.0f, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
  Color last{};
  int colorSteps = 0;
  tweens.ColorValue(Color::Black(), Color::White(), 0.5f, [&](Color c) { last = c; ++colorSteps; }).SetEase(Ease::Linear);
  Vec2 v2{};
  tweens.Vec2Value({0, 0}, {2, -2}, 0.5f, [&](Vec2 v) { v2 = v; });
  Frames(15);
  EXPECT_NEAR(last.r, 0.5f, 1e-3f);
  Frames(60);
  // 75 frames have passed, but the one-second tween calls back on its own 60 only.
  ASSERT_EQ(ints.size(), 60u);
  // 100 / 60 is 1.67; cutting off the fraction would give 1.
  EXPECT_EQ(ints.front(), 2);  // 1/60 of 100 rounds to 2
  EXPECT_EQ(ints.back(), 100);
  EXPECT_TRUE(std::is_sorted(ints.begin(), ints.end()));
  EXPECT_EQ(colorSteps, 30);
  EXPECT_EQ(last, Color::White());
  EXPECT_EQ(v2, (Vec2{2, -2}));
}

TEST_F(TweenValues, GetterTweensReadTheirStartWhenTheDelayEnds) {
  float alpha = 1;
  tweens.Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(10);
  alpha = 0.5f;  // changed during the delay: the fade starts from here
  // Frame 45 is 30 frames of delay and half of the 30-frame fade, so 0.5 has fallen to 0.25. A
  // start read at creation would give 0.5 here.
  Frames(35);
  EXPECT_NEAR(alpha, 0.25f, 1e-3f);
  Frames(15);
  EXPECT_EQ(alpha, 0.0f);
}

TEST_F(TweenValues, FromAndRelativeSetTheStartAndTheEnd) {
  tr.SetLocalScale({5, 5, 5});
  // From replaces the current scale of 5 as the start, so halfway from 0 to 1 is 0.5.
  tweens.Scale(tr, 1.0f, 0.5f).From(Vec3{0, 0, 0}).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(tr.localScale().x, 0.5f, 1e-4f);
  tr.SetPosition({1, 1, 0});
  // The target is an offset here: {1, 1, 0} plus {2, 0, 0}.
  tweens.Move(tr, {2, 0, 0}, 0.5f).SetRelative();
  Frames(30);
  EXPECT_EQ(tr.position(), (Vec3{3, 1, 0}));
}

TEST_F(TweenValues, OvershootingEasesGoPastTheEndAndSettleOnIt) {
  float peak = 0;
  // The peak is gathered on each update, because the overshoot is gone by the end of the 18
  // frames.
  tweens.Scale(tr, 2.0f, 0.3f).SetEase(Ease::OutBack).OnUpdate([&] { peak = std::max(peak, tr.localScale().x); });
  Frames(20);
  EXPECT_GT(peak, 2.05f);
  EXPECT_EQ(tr.localScale().x, 2.0f);
}

TEST_F(TweenValues, TheDefaultEaseAppliesToTweensMadeAfterItIsSet) {
  tweens.SetDefaultEase(Ease::Linear);
  tweens.MoveX(tr, 1, 1.0f);
  Frames(30);
  EXPECT_NEAR(tr.position().x, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace fz
