/*
 * Checks the random generator's ranges, its repeatability from a seed and its queue of forced
 * draws. Seeds are fixed, so the draws are the same on each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace fz {
namespace {

TEST(RandomTest, WholeNumberDrawsStayBelowTheTopAndReachBothEnds) {
  struct Case { int min, max; std::set<int> expected; };
  const Case cases[] = {
      {0, 3, {0, 1, 2}},
      {-2, 1, {-2, -1, 0}},
      {5, 5, {5}},
      {5, 2, {3, 4, 5}},  // reversed: (max, min]
  };
  for (const Case& c : cases) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(c.min, c.max));
    EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
  }
}

TEST(RandomTest, FloatDrawsIncludeBothEnds) {
  Random r(11);
  // Each starts at the opposite end, so the draws pull them outwards.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1 - 1e-4f);
  EXPECT_FLOAT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint64_t x = a.NextU64();
    EXPECT_EQ(x, b.NextU64());
    differs |= x != c.NextU64();
  }
  EXPECT_TRUE(differs);
  // Reseeding must restart the sequence: a has already made 100 draws, yet it has to match a fresh
  // generator.
  a.InitState(42);
  Random d(42);
  EXPECT_EQ(a.Range(0, 1000000), d.Range(0, 1000000));
}

TEST(RandomTest, ForcedDrawsComeFirstThenTheSequenceGoesOnUnchanged) {
  Random r(7), plain(7);
  for (double f : {0.0, 0.5, 1.0, 0.999, 2.0, -1.0, 0.25}) r.ForceNext(f);
  EXPECT_EQ(r.forcedLeft(), 7u);
  EXPECT_EQ(r.Range(5, 10), 5);       // 0: the lowest
  // Five values from 5: 5 + 0.5 * 5 = 7.5, cut down to 7.
  EXPECT_EQ(r.Range(5, 10), 7);       // 0.5: the middle
  // Scaling 1 the same way would give 10, which the range excludes, so the draw is held at 9.
  EXPECT_EQ(r.Range(5, 10), 9);       // 1: the highest a whole draw gives
  EXPECT_EQ(r.Range(0, 1000), 999);
  EXPECT_FLOAT_EQ(r.value(), 1.0f);   // clamped
  // The queued -1 is clamped to 0, giving the lower end.
  EXPECT_FLOAT_EQ(r.Range(2.0f, 4.0f), 2.0f);
  EXPECT_EQ(r.Range(5, 2), 3);        // reversed (2, 5]: 0.25 of the way from its lowest
  EXPECT_EQ(r.forcedLeft(), 0u);
  // Forced draws use up nothing of the real sequence, so r still matches the untouched generator.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(r.NextU64(), plain.NextU64());
}

}  // namespace
}  // namespace fz
