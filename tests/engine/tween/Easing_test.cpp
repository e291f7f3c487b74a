/*
 * Checks each easing curve through one table that pairs it with its value at half progress. The
 * tests walk the table to compare the start, middle and end, the join of the two halves, and the
 * conversion between curves and names. A curve added to the enum needs a row here, or the count
 * check fails.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

namespace fz {
namespace {

struct EaseCase {
  Ease ease;
  float half;  // worked out by hand from each curve's formula
};

const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 0.292893f},      {Ease::OutSine, 0.707107f},     {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},          {Ease::OutQuad, 0.75f},         {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},        {Ease::OutCubic, 0.875f},       {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},       {Ease::OutQuart, 0.9375f},      {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},      {Ease::OutQuint, 0.96875f},     {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},       {Ease::OutExpo, 0.96875f},      {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.133975f},      {Ease::OutCirc, 0.866025f},     {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},    {Ease::OutBack, 1.0876975f},    {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f},  {Ease::OutElastic, 1.015625f},  {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},    {Ease::OutBounce, 0.765625f},   {Ease::InOutBounce, 0.5f},
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndPassesItsHalfwayValue) {
  // Without this, a curve missing from the table would go untested unnoticed.
  ASSERT_EQ(std::size(kCases), static_cast<size_t>(Ease::Count));
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(Easing::Name(c.ease));
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
  }
}

TEST(Easing, InOutCurvesJoinWithoutAJumpAtTheMiddle) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(Easing::Name(c.ease));
    float below = Easing::Evaluate(c.ease, 0.5f - 1e-6f);
    float above = Easing::Evaluate(c.ease, 0.5f + 1e-6f);
    // The tolerance allows for steep curves. InOutCirc is vertical at the middle, so a step of
    // 1e-6 to each side gives about 0.499 and 0.501, a gap of 0.002 without any jump.
    EXPECT_NEAR(below, above, 5e-3f);
  }
}

TEST(Easing, ProgressOutsideZeroToOneIsClamped) {
  // Progress is clamped, not the result: OutBack itself rises above 1 on the way, to about 1.088
  // at half.
  EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 1.5f), 1.0f);
}

TEST(Easing, NamesReadBackAndUnknownNamesAreRefused) {
  for (const EaseCase& c : kCases) {
    Ease read = Ease::Linear;
    ASSERT_TRUE(Easing::FromName(Easing::Name(c.ease), &read)) << Easing::Name(c.ease);
    EXPECT_EQ(read, c.ease);
  }
  // A refused name must leave the output as it was, so a caller can set a default beforehand.
  Ease untouched = Ease::OutBack;
  EXPECT_FALSE(Easing::FromName("outback", &untouched));
  EXPECT_FALSE(Easing::FromName("", &untouched));
  EXPECT_EQ(untouched, Ease::OutBack);
}

}  // namespace
}  // namespace fz
