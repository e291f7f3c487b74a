#pragma once
// The numbers of a battle, as pure functions over the catalog and one Random: the enemy's
// level and stats, the bonus elements of each side, the enemy's boosts, the elite schedule,
// the weights of the enemy's stones, the damage of one stone, the combo across grabs and the
// icon of the fighter choice. Draws are made in the order the battle makes them, so a seeded
// battle repeats.
#include <vector>

#include "engine/core/Random.h"
#include "game/data/BattleInfo.h"
#include "game/data/BoostType.h"
#include "game/data/StoneInfo.h"
#include "game/data/StoneType.h"
#include "game/data/Weightable.h"

namespace fz {

// One element of the enemy's answer and its weight.
struct StoneTypeAndWeight : Weightable {
  StoneType stoneType = StoneType::Bug;
  StoneTypeAndWeight() = default;
  StoneTypeAndWeight(StoneType type, float w) : stoneType(type) { weight = w; }
};

struct EnemyStats {
  int attack = 0;
  int maxHp = 0;
};

// The combo carried from grab to grab.
struct ComboState {
  std::vector<StoneType> stoneTypes;
  int value = 0;
};

class BattleRules {
 public:
  // The first ten battles give weak enemies.
  static constexpr int kEasyBattles = 10;

  // Nearest whole number, a value exactly halfway to the even neighbour.
  static int RoundHalfEven(float value);
  // R(a, b): a .. b-1.
  static int R(Random& random, int a, int b) { return random.Range(a, b); }

  // The enemy's level from the fighter's level L and the enemy's place g among the first
  // forms (-1 when it is none); never below 1. u is always drawn first.
  static int EnemyLevel(int fighterLevel, int g, int numberOfBattlePlayed, Random& random);
  // Attack and max HP at level N (draws r2, r3, k in that order).
  static EnemyStats EnemyStatsAt(int level, Random& random);
  // Two bonus elements against a defender: the attacker's own element first when it is strong
  // there, the rest drawn from the defender's row. A defender missing from the chart gives none.
  static std::vector<StoneType> BonusElements(const BattleInfo& info, StoneType defender, StoneType own,
                                              Random& random);
  // Whole hundreds of percent give a boost each, the rest a chance of one more.
  static int EnemyBoostCount(float percent, Random& random);
  // That many distinct boosts out of double damage and strength.
  static std::vector<BoostType> EnemyBoosts(float percent, Random& random);

  // The elite row of this battle of the cycle, or null.
  static const EliteEnemyAppearRate* EliteRow(const BattleInfo& info, int countForElite);
  // The cycle's length: the highest battle number of the elite list (0: no cycle).
  static int EliteCycleLength(const BattleInfo& info);
  // The counter after a battle's set-up: back to 0 once it reaches or passes the cycle.
  static int AfterEliteCount(const BattleInfo& info, int countForElite);

  // The enemy's stone weights: 1, or 1 + q/100 for its bonus elements, in catalog order.
  static std::vector<StoneTypeAndWeight> StoneWeights(const std::vector<StoneInfo>& stones,
                                                      const std::vector<StoneType>& enemyBonus, float q);
  // One stone by weight; a draw that finds none takes the last entry.
  static StoneType DrawStone(const std::vector<StoneTypeAndWeight>& weights, Random& random);

  // attack x ((2 x level) / 5 + 2) / 50 + 2, in whole numbers.
  static int DamageBase(int attack, int level);
  // (combo + bonus x (2 when doubled)) x base.
  static int Damage(int comboBonus, int bonus, bool doubled, int attack, int level);

  // One grab's stones against the combo; returns the matching stones (empty: the combo
  // started again from this grab).
  static std::vector<StoneType> UpdateCombo(ComboState& combo, const std::vector<StoneType>& grabbed);

  // The fighter choice's icon: Effective only with strong pairs and no weak ones, Weak the
  // other way round, else None.
  static EffectiveNess SelectionIcon(const BattleInfo& info, const std::vector<StoneType>& attackers,
                                     const std::vector<StoneType>& defenders);
};

}  // namespace fz
