/*
 * Turns catalog rows, levels and random draws into the numbers of a battle. Nothing is kept
 * between calls: the caller owns the Random and the ComboState that UpdateCombo rewrites. Each
 * draw advances the shared generator, so adding, removing or reordering one changes what a given
 * seed produces from there on.
 */
#include "game/battle/BattleRules.h"

#include <algorithm>
#include <cmath>

namespace fz {

// 2.5 becomes 2 and 3.5 becomes 4. Taking floor first keeps frac at 0 or above for negatives too:
// -2.5 gives l = -3 and frac 0.5, and the odd -3 moves up to -2.
int BattleRules::RoundHalfEven(float value) {
  const float lower = std::floor(value);
  const float frac = value - lower;
  auto l = static_cast<int>(lower);
  if (frac > 0.5f) return l + 1;
  if (frac < 0.5f) return l;
  return l % 2 == 0 ? l : l + 1;
}

int BattleRules::EnemyLevel(int L, int g, int numberOfBattlePlayed, Random& random) {
  // The easy branch does not use u, but the draw still advances the generator; skipping it there
  // would shift the later draws.
  const float u = random.value();
  int level = 0;
  // R leaves out its upper bound, so R(3, 5) is 3 or 4 and a level 10 fighter meets level 6 or 7
  // here.
  if (numberOfBattlePlayed <= kEasyBattles) {
    level = L - R(random, 3, 5);
  } else if (g < 2) {
    // A g of -1 lands here along with 0 and 1.
    level = u < 0.8f ? L - R(random, 3, 5) : L + R(random, 0, 3);
  } else if (g <= 5) {
    level = u < 0.55f ? L - R(random, 1, 4) : u < 0.9f ? L + R(random, 0, 3) : L + R(random, 5, 11);
  } else if (g <= 9) {
    level = u < 0.35f ? L - R(random, 1, 3) : u < 0.9f ? L + R(random, 0, 3) : L + R(random, 5, 11);
  } else if (g <= 13) {
    // The bounds are cumulative: 0.55 for a weaker enemy, the next 0.35 for an equal or slightly
    // stronger one, then 0.05 each for a much stronger and a much weaker one.
    level = u < 0.55f   ? L - R(random, 1, 3)
            : u < 0.9f  ? L + R(random, 0, 3)
            : u < 0.95f ? L + R(random, 5, 11)
                        : L - R(random, 7, 10);
  } else {
    level = u < 0.65f          ? L - R(random, 1, 6)
            : u < 0.79999995f  ? L + R(random, 0, 3)
            : u < 0.84999996f  ? L + R(random, 5, 11)
                               : L - R(random, 8, 11);
  }
  return std::max(level, 1);
}

EnemyStats BattleRules::EnemyStatsAt(int N, Random& random) {
  const float r2 = random.Range(1.8f, 2.8f);
  const float r3 = random.Range(1.0f, 3.0f);
  const int k = R(random, -1, 3);
  EnemyStats s;
  // Attack and health share r3, so a strong attacker tends to have more health, loosened by k and
  // the clamp. N = 10, r2 = 2, r3 = 1.5 and k = 1 give attack 15 + 5 = 20 and health 2 x 2.5 x 10
  // + 10 = 60.
  s.attack = RoundHalfEven(r3 * static_cast<float>(N)) + 5;
  s.maxHp = RoundHalfEven(r2 * std::clamp(r3 + static_cast<float>(k), 1.0f, 3.0f) * static_cast<float>(N)) + 10;
  return s;
}

std::vector<StoneType> BattleRules::BonusElements(const BattleInfo& info, StoneType defender, StoneType own,
                                                  Random& random) {
  std::vector<StoneType> bonus;
  const TypeAdvantage* row = info.FindTypeAdvantage(defender);
  if (!row) return bonus;
  // A copy, because picked entries are erased from it so that none is drawn twice.
  std::vector<StoneType> candidates = row->attackerTypes;
  if (auto it = std::find(candidates.begin(), candidates.end(), own); it != candidates.end()) {
    bonus.push_back(own);
    candidates.erase(it);
  }
  while (bonus.size() <= 1 && !candidates.empty()) {
    const auto i = static_cast<size_t>(R(random, 0, static_cast<int>(candidates.size())));
    bonus.push_back(candidates[i]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return bonus;
}

int BattleRules::EnemyBoostCount(float percent, Random& random) {
  int n = 0;
  // 250 percent runs with p at 250, 150 and 50. h is at most 99, so the first two always count,
  // and the last counts when h is 0 to 49. Zero or less draws nothing.
  for (float p = percent; p > 0; p -= 100) {
    const int h = R(random, 0, 100);
    if (p > static_cast<float>(h)) ++n;
  }
  return n;
}

std::vector<BoostType> BattleRules::EnemyBoosts(float percent, Random& random) {
  const int n = EnemyBoostCount(percent, random);
  std::vector<BoostType> pool{BoostType::DoubleDamage, BoostType::Strength};
  std::vector<BoostType> drawn;
  for (int i = 0; i < n && !pool.empty(); ++i) {
    const auto j = static_cast<size_t>(R(random, 0, static_cast<int>(pool.size())));
    drawn.push_back(pool[j]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
  }
  return drawn;
}

const EliteEnemyAppearRate* BattleRules::EliteRow(const BattleInfo& info, int countForElite) {
  for (const EliteEnemyAppearRate& row : info.eliteEnemyAppearRates)
    if (row.battleNo == countForElite) return &row;
  return nullptr;
}

int BattleRules::EliteCycleLength(const BattleInfo& info) {
  int longest = 0;
  for (const EliteEnemyAppearRate& row : info.eliteEnemyAppearRates) longest = std::max(longest, row.battleNo);
  return longest;
}

int BattleRules::AfterEliteCount(const BattleInfo& info, int countForElite) {
  const int cycle = EliteCycleLength(info);
  // With a highest battle number of 12, a count of 11 stays and 12 becomes 0. Without elite rows
  // the count passes through unchanged.
  return cycle > 0 && countForElite >= cycle ? 0 : countForElite;
}

std::vector<StoneTypeAndWeight> BattleRules::StoneWeights(const std::vector<StoneInfo>& stones,
                                                          const std::vector<StoneType>& enemyBonus, float q) {
  std::vector<StoneTypeAndWeight> weights;
  for (const StoneInfo& s : stones) {
    const bool good = std::find(enemyBonus.begin(), enemyBonus.end(), s.type) != enemyBonus.end();
    weights.emplace_back(s.type, good ? 1 + q / 100 : 1.0f);
  }
  return weights;
}

StoneType BattleRules::DrawStone(const std::vector<StoneTypeAndWeight>& weights, Random& random) {
  // An empty list has no last entry to fall back on, so it needs an answer of its own.
  if (weights.empty()) return StoneType::Bug;
  const StoneTypeAndWeight* picked = Weightable::Randomize(weights, random);
  return picked ? picked->stoneType : weights.back().stoneType;
}

// Each division drops its fraction, so the order of the operations matters. Attack 20 at level 10
// gives 20 / 5 + 2 = 6, then 120 / 50 = 2, then 4.
int BattleRules::DamageBase(int attack, int level) { return attack * ((2 * level) / 5 + 2) / 50 + 2; }

// Doubling touches the bonus and not the combo: combo 3, bonus 4, doubled, is 11 times the base.
int BattleRules::Damage(int comboBonus, int bonus, bool doubled, int attack, int level) {
  return (comboBonus + bonus * (doubled ? 2 : 1)) * DamageBase(attack, level);
}

std::vector<StoneType> BattleRules::UpdateCombo(ComboState& combo, const std::vector<StoneType>& grabbed) {
  std::vector<StoneType> matching;
  for (StoneType t : grabbed)
    if (std::find(combo.stoneTypes.begin(), combo.stoneTypes.end(), t) != combo.stoneTypes.end()) matching.push_back(t);
  if (matching.empty()) {
    // The very first grab also ends here, since nothing is stored to match yet. It scores 0 and
    // becomes the set the next grab is compared with.
    combo.value = 0;
    combo.stoneTypes = grabbed;
    return matching;
  }
  combo.value += static_cast<int>(matching.size());
  // The set narrows to the types just matched, each kept once, while value has counted repeats:
  // two grabbed stones of one matching type add 2 but leave one type.
  combo.stoneTypes.clear();
  for (StoneType t : matching)
    if (std::find(combo.stoneTypes.begin(), combo.stoneTypes.end(), t) == combo.stoneTypes.end())
      combo.stoneTypes.push_back(t);
  return matching;
}

EffectiveNess BattleRules::SelectionIcon(const BattleInfo& info, const std::vector<StoneType>& attackers,
                                         const std::vector<StoneType>& defenders) {
  int effective = 0, weak = 0;
  for (StoneType a : attackers)
    for (StoneType d : defenders) {
      const EffectiveNess e = info.FindEffectiveNess(a, d);
      if (e == EffectiveNess::Effective) ++effective;
      if (e == EffectiveNess::Weak) ++weak;
    }
  // A single pair of the opposite kind is enough to cancel the icon, however many pairs favour it.
  if (effective > 0 && weak == 0) return EffectiveNess::Effective;
  if (weak > 0 && effective == 0) return EffectiveNess::Weak;
  return EffectiveNess::None;
}

}  // namespace fz
