// The numbers of a battle: enemy levels and stats, bonus elements, enemy boosts, the elite
// cycle, damage and combos.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/battle/BattleRules.h"

namespace fz {
namespace {

using S = StoneType;

// Checks the battle arithmetic on its own, without a scene or play screen. Catalog rows, levels
// and counters go in as plain arguments, and results come back as values, apart from the combo
// state, which is updated in place. Random rules draw from generators with fixed seeds, so a run
// repeats exactly, and loops draw often enough to test ranges, sets of outcomes or rates. State
// that spans battles or grabs is held by the caller and handed to the next call.
TEST(BattleRules, RoundsHalfwayToTheEvenNeighbour) {
  struct Case { float in; int out; };
  for (Case c : {Case{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}, {0.5f, 0}, {7.0f, 7}})
    EXPECT_EQ(BattleRules::RoundHalfEven(c.in), c.out) << c.in;
}

// Level 20 less three or four gives 17 or 16, whichever g is passed. From level 1 the same step
// would give -2 or -3, so the result is held at 1.
TEST(BattleRules, FirstTenBattlesGiveAnEnemyThreeOrFourLevelsBelowNeverBelowOne) {
  Random random(11);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    for (int g : {-1, 0, 7, 15}) {
      int level = BattleRules::EnemyLevel(20, g, 10, random);
      EXPECT_TRUE(level == 16 || level == 17) << level;
      seen.insert(level);
    }
    EXPECT_EQ(BattleRules::EnemyLevel(1, 3, 1, random), 1);
  }
  // Both levels must turn up, not just one of them.
  EXPECT_EQ(seen.size(), 2u);
}

TEST(BattleRules, EnemyLevelTableRowsGiveTheirRanges) {
  // Later battles: each row's levels fall in the union of its branches.
  struct Row { int g; std::set<int> offsets; };
  // Takes b as exclusive: range(3, 5, -1) is {-3, -4}.
  auto range = [](int a, int b, int sign) {
    std::set<int> s;
    for (int v = a; v < b; ++v) s.insert(sign * v);
    return s;
  };
  auto join = [](std::set<int> a, const std::set<int>& b) { a.insert(b.begin(), b.end()); return a; };
  const std::vector<Row> rows = {
      {-1, join(range(3, 5, -1), range(0, 3, 1))},
      {1, join(range(3, 5, -1), range(0, 3, 1))},
      {3, join(join(range(1, 4, -1), range(0, 3, 1)), range(5, 11, 1))},
      {8, join(join(range(1, 3, -1), range(0, 3, 1)), range(5, 11, 1))},
      {12, join(join(join(range(1, 3, -1), range(0, 3, 1)), range(5, 11, 1)), range(7, 10, -1))},
      {20, join(join(join(range(1, 6, -1), range(0, 3, 1)), range(5, 11, 1)), range(8, 11, -1))},
  };
  for (const Row& row : rows) {
    // A seed per row keeps one row's draws independent of the others; adding 100 keeps it positive
    // for g -1.
    Random random(static_cast<uint64_t>(row.g + 100));
    std::set<int> seen;
    // Level 30 leaves room for the deepest drop of 10, so the floor at level 1 never distorts an
    // offset. Battle 11 is the first one past the early rule.
    for (int i = 0; i < 3000; ++i) seen.insert(BattleRules::EnemyLevel(30, row.g, 11, random) - 30);
    // Equality works both ways: no offset outside the row may appear, and 3000 draws must reach
    // every one inside it.
    EXPECT_EQ(seen, row.offsets) << "g " << row.g;
  }
}

TEST(BattleRules, ALevelOneFighterMeetsLevelOneWheneverTheTableGoesBelowTwo) {
  Random random(5);
  // For g -1 the table can take off 3 or 4, which would leave level 1 below zero without the
  // floor.
  for (int i = 0; i < 500; ++i) EXPECT_GE(BattleRules::EnemyLevel(1, -1, 50, random), 1);
}

TEST(BattleRules, EnemyStatsStayInTheirRanges) {
  Random random(3);
  for (int i = 0; i < 500; ++i) {
    // Only the bounds are tested, 15 to 35 for attack and 28 to 94 for HP; the draws need not
    // reach either end.
    EnemyStats s = BattleRules::EnemyStatsAt(10, random);
    EXPECT_GE(s.attack, 15);
    EXPECT_LE(s.attack, 35);
    EXPECT_GE(s.maxHp, 10 + 18);
    EXPECT_LE(s.maxHp, 10 + 84);
  }
}

TEST(BattleRules, OwnStrongElementComesFirstAndOneOtherFollows) {
  BattleInfo info;
  // A row names a defender and then the elements strong against it. Fire is both the fighter's own
  // and in Grass's row, so it leads, and Ice or Rock is drawn to follow.
  info.typeAdvantages = {{S::Grass, {S::Fire, S::Ice, S::Rock}}};
  Random random(9);
  for (int i = 0; i < 50; ++i) {
    std::vector<S> bonus = BattleRules::BonusElements(info, S::Grass, S::Fire, random);
    // Stops the test here on a wrong size, since both entries are indexed next.
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0], S::Fire);
    EXPECT_NE(bonus[1], S::Fire);
  }
  // A short row gives what it has; a defender missing from the chart gives none.
  info.typeAdvantages = {{S::Water, {S::Grass}}};
  // Fire is missing from Water's row, so being the fighter's own element does not add it.
  EXPECT_EQ(BattleRules::BonusElements(info, S::Water, S::Fire, random), std::vector<S>{S::Grass});
  EXPECT_TRUE(BattleRules::BonusElements(info, S::Rock, S::Fire, random).empty());
}

TEST(BattleRules, BoostCountsAtOneHundredFiftyAndZeroPercent) {
  Random random(21);
  std::map<int, int> counts;
  // Each full 100 percent is a certain boost and the rest is the chance of one more, so 150 gives
  // one or two, about half the time each.
  for (int i = 0; i < 4000; ++i) ++counts[BattleRules::EnemyBoostCount(150, random)];
  // Uses count because indexing with [] would insert the key.
  EXPECT_EQ(counts.count(0), 0u);
  EXPECT_NEAR(counts[2] / 4000.0, 0.5, 0.04);
  EXPECT_EQ(counts[1] + counts[2], 4000);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(BattleRules::EnemyBoostCount(0, random), 0);
  // Two boosts are the two distinct kinds.
  for (int i = 0; i < 100; ++i) {
    // 250 percent would allow a third boost, but there are only two kinds, so the list stops at
    // two.
    std::vector<BoostType> b = BattleRules::EnemyBoosts(250, random);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NE(b[0], b[1]);
  }
}

TEST(BattleRules, EliteCycleUsesTheHighestBattleNumberAndRestarts) {
  BattleInfo info;
  // Listed out of order on purpose of the check: the cycle length is the highest battle number,
  // not the first or last row's.
  info.eliteEnemyAppearRates = {{7, 50, 40, 30}, {3, 20, 10, 5}};
  EXPECT_EQ(BattleRules::EliteCycleLength(info), 7);
  int count = 0;
  std::vector<int> eliteBattles;
  for (int battle = 1; battle <= 14; ++battle) {
    ++count;
    // Looked up before the counter advances, because at 7 AfterEliteCount returns 0 and the row
    // would be missed. Battle 8 then counts as 1, which puts the next elites at battles 10 and 14.
    if (BattleRules::EliteRow(info, count)) eliteBattles.push_back(battle);
    count = BattleRules::AfterEliteCount(info, count);
  }
  EXPECT_EQ(eliteBattles, (std::vector<int>{3, 7, 10, 14}));
  EXPECT_EQ(count, 0);
  // A counter past the cycle (an older catalog) restarts; an empty list never cycles.
  EXPECT_EQ(BattleRules::AfterEliteCount(info, 12), 0);
  BattleInfo none;
  EXPECT_EQ(BattleRules::AfterEliteCount(none, 12), 12);
  EXPECT_EQ(BattleRules::EliteRow(none, 3), nullptr);
}

TEST(BattleRules, StoneWeightsFavourTheEnemyBonusElements) {
  std::vector<StoneInfo> stones(3);
  stones[0].type = S::Fire;
  stones[1].type = S::Water;
  stones[2].type = S::Ice;
  // Every stone starts at weight 1 and a bonus element gains 30 percent, so Water gets 1.3. The
  // result keeps the order of the stones.
  auto w = BattleRules::StoneWeights(stones, {S::Water}, 30);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_FLOAT_EQ(w[0].weight, 1);
  EXPECT_FLOAT_EQ(w[1].weight, 1.3f);
  EXPECT_EQ(w[2].stoneType, S::Ice);
  // Weights of zero find nothing past the first; an empty draw takes the last entry.
  std::vector<StoneTypeAndWeight> zero{{S::Fire, 0}, {S::Ice, 0}};
  Random random(1);
  EXPECT_EQ(BattleRules::DrawStone(zero, random), S::Fire);
}

// Damage is (combo + bonus) times a base taken from attack and level: 2 for attack 10 at level 5,
// 8 for attack 30 at level 20. Doubling applies to the bonus alone, so combo 2 with bonus 4 gives
// (2 + 8) x 8 = 80 and not 96.
TEST(BattleRules, WorkedDamageValues) {
  struct Case { int combo, bonus; bool doubled; int attack, level, damage; };
  for (Case c : {Case{0, 4, false, 10, 5, 8},     // a bonus stone of the own element
                 {0, 1, false, 30, 20, 8},         // a plain stone
                 {3, 1, false, 30, 20, 32},        // the same with combo 3
                 {2, 4, true, 30, 20, (2 + 8) * 8},  // own element doubled
                 {2, 1, true, 30, 20, (2 + 2) * 8}})
    EXPECT_EQ(BattleRules::Damage(c.combo, c.bonus, c.doubled, c.attack, c.level), c.damage);
}

TEST(BattleRules, CombosCarryAcrossGrabs) {
  ComboState combo;
  // The first grab has nothing to continue, so it only becomes the reference for the next one.
  EXPECT_TRUE(BattleRules::UpdateCombo(combo, {S::Fire, S::Water}).empty());
  EXPECT_EQ(combo.value, 0);
  // Returns the stones that matched, duplicates included, and the combo grows by their number.
  EXPECT_EQ(BattleRules::UpdateCombo(combo, {S::Fire, S::Fire, S::Grass}), (std::vector<S>{S::Fire, S::Fire}));
  EXPECT_EQ(combo.value, 2);
  // The reference narrows to the kinds that matched: Water drops out and the unmatched Grass does
  // not join.
  EXPECT_EQ(combo.stoneTypes, std::vector<S>{S::Fire});
  BattleRules::UpdateCombo(combo, {S::Fire});
  EXPECT_EQ(combo.value, 3);
  // Water left the reference two grabs ago, so this is a miss that resets the combo and starts
  // over from Water.
  EXPECT_TRUE(BattleRules::UpdateCombo(combo, {S::Water}).empty());
  EXPECT_EQ(combo.value, 0);
  EXPECT_EQ(combo.stoneTypes, std::vector<S>{S::Water});
}

TEST(BattleRules, SelectionIconNeedsOneSidedPairs) {
  BattleInfo info;
  info.typeAdvantages = {{S::Grass, {S::Fire}}, {S::Fire, {S::Water}}, {S::Water, {S::Grass}}};
  EXPECT_EQ(BattleRules::SelectionIcon(info, {S::Fire}, {S::Grass}), EffectiveNess::Effective);
  EXPECT_EQ(BattleRules::SelectionIcon(info, {S::Grass}, {S::Fire}), EffectiveNess::Weak);
  // Fire beats Grass and Grass beats Water, but Water also beats Fire. With an advantage on both
  // sides no icon shows.
  EXPECT_EQ(BattleRules::SelectionIcon(info, {S::Fire, S::Grass}, {S::Grass, S::Water}), EffectiveNess::None);
  EXPECT_EQ(BattleRules::SelectionIcon(info, {S::Ice}, {S::Rock}), EffectiveNess::None);
}

}  // namespace
}  // namespace fz
