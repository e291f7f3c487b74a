// The pure rules of the machine's contents and of the claw's keep decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "game/machine/KeepDecision.h"
#include "game/machine/MachineLayout.h"
#include "game/machine/RefillPlan.h"

namespace fz {
namespace {

// Each share is target * weight / sum of weights, rounded per row, so the counts may add up to
// more than the target: 3 over {1, 1} is 1.5 each and gives 2 + 2 = 4, and 20 over three equal
// rows gives 21. A weight sum of 0 must give zeros, not a division by it.
TEST(RefillSplit, CountsFollowTheWeightsWithTheCarriedRounding) {
  struct Case { const char* name; std::vector<int> weights; int target; std::vector<int> counts; };
  const Case cases[] = {
      {"halves round to even and the carry pushes the next row up", {1, 1}, 3, {2, 2}},
      {"thirds overshoot by one", {3, 3, 3}, 20, {7, 7, 7}},
      {"an exact split", {1, 4}, 25, {5, 20}},
      {"a row of weight 0 gets nothing", {0, 2, 2}, 4, {0, 2, 2}},
      {"all weights 0 generate nothing", {0, 0}, 10, {0, 0}},
      {"nothing asked", {2, 3}, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RefillPlan::SplitByWeights(c.weights, c.target), c.counts);
  }
}

ModelTemplate Template(ModelType type) {
  ModelTemplate t;
  t.modelType = type;
  return t;
}

// Equal ends in minMax pin the drawn weights to 1 and 4, so the split is the same for every seed:
// a fifth coins, the rest stones. Only the choice between the two stone templates is left to
// chance.
CMPlayScreenConfiguration TwoRowConfig() {
  CMPlayScreenConfiguration config;
  ModelRateRewardMap coins;
  coins.modelPrefab.push_back(Template(ModelType::MCoin));
  coins.minMax = {1, 1};
  ModelRateRewardMap stones;
  stones.modelPrefab.push_back(Template(ModelType::MStone1));
  stones.modelPrefab.push_back(Template(ModelType::MStone7));
  stones.minMax = {4, 4};
  config.modelGenerationList = {coins, stones};
  return config;
}

// The room is 25 minus what already lies in the machine: 30 asked with 20 inside makes 5. The
// amounts that come out (25, 5, 10) all divide by the weight sum of 5, so rounding cannot blur the
// exact sizes expected here.
TEST(RefillSplit, TheAmountIsCappedByTheRoomLeftInTheMachine) {
  struct Case { const char* name; int asked; int inMachine; size_t made; };
  const Case cases[] = {
      {"30 asked of an empty machine gives 25", 30, 0, 25},
      {"the room left caps it", 30, 20, 5},
      {"a full machine takes nothing", 10, 25, 0},
      {"below the cap as asked", 10, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Random random(7);
    auto kinds = RefillPlan::Kinds(TwoRowConfig(), c.asked, c.inMachine, random);
    EXPECT_EQ(kinds.size(), c.made);
  }
}

TEST(RefillSplit, EachRowsCountComesFromItsOwnTemplates) {
  Random random(11);
  auto kinds = RefillPlan::Kinds(TwoRowConfig(), 25, 0, random);
  std::map<ModelType, int> seen;
  for (ModelType k : kinds) ++seen[k];
  EXPECT_EQ(seen[ModelType::MCoin], 5);
  EXPECT_EQ(seen[ModelType::MStone1] + seen[ModelType::MStone7], 20);
  EXPECT_GT(seen[ModelType::MStone1], 0) << "both stone templates are picked";
  EXPECT_GT(seen[ModelType::MStone7], 0);
  // The lookups above have already inserted the three expected kinds, so a size of 3 means that no
  // other kind was made.
  EXPECT_EQ(seen.size(), 3u);
}

TEST(RefillSplit, WeightsAreDrawnWithBothEndsIncluded) {
  CMPlayScreenConfiguration config;
  ModelRateRewardMap row;
  row.minMax = {2, 4};
  config.modelGenerationList = {row};
  Random random(3);
  std::map<int, int> seen;
  for (int i = 0; i < 300; ++i) ++seen[RefillPlan::DrawWeights(config, random)[0]];
  // Checked before the lookups below, since operator[] would add a missing weight and hide that it
  // was not drawn.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[4], 0);
}

TEST(MachineLayoutRules, TwentyPrizesFillThreeRowsOfSixAndTwoLeft) {
  Random random(5);
  const float left = -5.6f, width = 10.2f, top = 2.0f;
  auto places = MachineLayout::Place(20, left, width, top, random);
  ASSERT_EQ(places.size(), 20u);
  const float column = width / 7;  // q = 5
  std::map<int, int> perRow;
  // The first 18 fill rows 0 to 2, six each; 18 and 19 are places 0 and 1 of row 3.
  for (size_t i = 0; i < places.size(); ++i) {
    int row = i < 18 ? static_cast<int>(i / 6) : 3;
    int b = i < 18 ? static_cast<int>(i % 6) : static_cast<int>(i - 18);
    ++perRow[row];
    SCOPED_TRACE(i);
    // Rows lie 2.0 apart and each place in a row hangs 0.2 below the one before: the last prize
    // (row 3, b = 1) is at 2.0 - 6.2 = -4.2.
    EXPECT_NEAR(places[i].position.y, top - (b * 0.2f + row * 2.0f), 1e-5f);
    // One column stays free at either side: the centres run from about -4.14 to 3.14 between the
    // edges -5.6 and 4.6, and each may be shifted by up to 0.3.
    EXPECT_NEAR(places[i].position.x, left + column * (b + 1), 0.3f + 1e-5f);
    EXPECT_EQ(places[i].position.z, 0);
    EXPECT_EQ(places[i].rotation, std::round(places[i].rotation));
    EXPECT_GE(places[i].rotation, -45);
    EXPECT_LE(places[i].rotation, 44);
  }
  EXPECT_EQ(perRow, (std::map<int, int>{{0, 6}, {1, 6}, {2, 6}, {3, 2}}));
  EXPECT_NEAR(places[0].position.y - places[5].position.y, 1.0f, 1e-5f) << "the 6th of row 0 lies 1.0 lower";
}

// Full rows hold n / 4 + 1 prizes, with n / 4 in whole numbers: 5 gives rows of 2 and a last one
// of 1, 25 gives rows of 7 and a last one of 4.
TEST(MachineLayoutRules, SmallAndFullMachines) {
  struct Case { int n; std::vector<int> rows; };
  const Case cases[] = {{0, {}}, {2, {1, 1}}, {3, {1, 1, 1}}, {5, {2, 2, 1}}, {25, {7, 7, 7, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    Random random(9);
    auto places = MachineLayout::Place(c.n, -5.6f, 10.2f, 2.0f, random);
    ASSERT_EQ(places.size(), static_cast<size_t>(c.n));
    std::vector<int> rows;
    for (const auto& p : places) {
      // The row is read back from the height. The slope within a row reaches 6 * 0.2 = 1.2 at
      // most, less than the 2.0 between rows, so floor finds the right one; the 1e-4 keeps a row's
      // first prize from slipping into the row above by float error.
      int row = static_cast<int>(std::floor((2.0f - p.position.y) / 2.0f + 1e-4f));
      if (static_cast<int>(rows.size()) <= row) rows.resize(static_cast<size_t>(row) + 1, 0);
      ++rows[static_cast<size_t>(row)];
    }
    EXPECT_EQ(rows, c.rows);
  }
}

// The id tells apart prizes that are otherwise equal, so the tests can follow which one fell and
// in what order the rest stay.
struct Prize {
  int id;
  bool egg;
  bool operator==(const Prize&) const = default;
};
const auto IsEgg = [](const Prize& p) { return p.egg; };

// The steps at 0.5 and 0.85 belong to the higher count. Strength overrides the draw: 0.1 alone
// would keep 1, with strength it keeps 3.
TEST(KeepDecisionRules, TheDrawSetsHowManyStay) {
  struct Case { float r; bool strength; int keep; };
  const Case cases[] = {{0.0f, false, 1}, {0.49f, false, 1}, {0.5f, false, 2}, {0.84f, false, 2},
                        {0.85f, false, 3}, {1.0f, false, 3}, {0.1f, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(KeepDecision::KeepCount(c.r, c.strength), c.keep);
  }
}

// Apply works in two steps: it first drops random prizes down to the keep count, then the surplus
// eggs among those left. It shortens held in place and returns the dropped ones in that order,
// which lets the test rebuild the state between the steps.
TEST(KeepDecisionRules, FivePrizesAtPointNineKeepThreeAndAtMostOneEgg) {
  const std::vector<Prize> five{{1, true}, {2, false}, {3, true}, {4, false}, {5, true}};
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    std::vector<Prize> held = five;
    auto dropped = KeepDecision::Apply(held, KeepDecision::KeepCount(0.9f, false), random, IsEgg);
    // The first two dropped are the random surplus; the survivors are the other three.
    ASSERT_GE(dropped.size(), 2u);
    std::vector<Prize> survivors;
    for (const Prize& p : five)
      if (p != dropped[0] && p != dropped[1]) survivors.push_back(p);
    ASSERT_EQ(survivors.size(), 3u);
    int eggs = static_cast<int>(std::count_if(survivors.begin(), survivors.end(), IsEgg));
    // Of the three survivors all eggs but one go, so 3 - (eggs - 1) remain: 3 eggs leave 1 prize,
    // 2 leave 2.
    EXPECT_EQ(held.size(), eggs > 1 ? 4u - eggs : 3u);
    EXPECT_EQ(held.size() + dropped.size(), 5u);
    if (eggs > 0) {
      auto lastEgg = std::find_if(survivors.rbegin(), survivors.rend(), IsEgg);
      EXPECT_EQ(held.back(), *lastEgg) << "the egg nearest the end stays and comes last";
    }
    EXPECT_LE(std::count_if(held.begin(), held.end(), IsEgg), 1);
  }
}

// No case holds more than the 3 to keep, so the random step has nothing to drop and the result can
// be compared exactly, order included. A lone egg still moves to the end: 1, 2, 3 becomes 2, 3, 1.
TEST(KeepDecisionRules, EggsBeyondTheFirstFromTheEndAreDroppedWithoutADraw) {
  struct Case { const char* name; std::vector<Prize> held; std::vector<Prize> kept; std::vector<Prize> dropped; };
  const Case cases[] = {
      {"two eggs: the later stays, last", {{1, true}, {2, false}, {3, true}}, {{2, false}, {3, true}}, {{1, true}}},
      {"an egg goes behind the others", {{1, true}, {2, false}, {3, false}}, {{2, false}, {3, false}, {1, true}}, {}},
      {"nothing to drop", {{1, false}}, {{1, false}}, {}},
      {"an empty claw", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Random random(1);
    std::vector<Prize> held = c.held;
    auto dropped = KeepDecision::Apply(held, 3, random, IsEgg);
    EXPECT_EQ(held, c.kept);
    EXPECT_EQ(dropped, c.dropped);
  }
}

// Without eggs only the random step acts, and 4 held against 3 kept drops exactly one. The draw of
// 0.0 would keep a single prize if strength did not override it.
TEST(KeepDecisionRules, StrengthWithFourPrizesDropsOneAtRandom) {
  std::map<int, int> droppedIds;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Random random(seed);
    std::vector<Prize> held{{1, false}, {2, false}, {3, false}, {4, false}};
    auto dropped = KeepDecision::Apply(held, KeepDecision::KeepCount(0.0f, true), random, IsEgg);
    ASSERT_EQ(dropped.size(), 1u);
    ASSERT_EQ(held.size(), 3u);
    ++droppedIds[dropped[0].id];
  }
  EXPECT_EQ(droppedIds.size(), 4u) << "any of the four may fall";
}

}  // namespace
}  // namespace fz
