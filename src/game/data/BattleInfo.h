#pragma once
// Battle, boost and reward tuning with the type chart and the elite schedule. Defaults are
// the fallback for fields the catalog file leaves out.
#include <vector>

#include "game/data/BoostInfo.h"
#include "game/data/EffectiveNess.h"
#include "game/data/EliteEnemyAppearRate.h"
#include "game/data/TypeAdvantage.h"
#include "game/data/Vector2Int.h"

namespace fz {

struct BattleInfo {
  int delayWatchVideoForBoost = 60;  // seconds between two boosts granted by video
  int boostDuration = 120;           // seconds a started boost runs
  std::vector<BoostInfo> boostInfos;
  std::vector<TypeAdvantage> typeAdvantages;  // one row per defending element
  int gemToRefreshClawMachine = 5;
  float doubleDamageBattleRate = 0.5f;
  float doubleDamageCoinRate = 0.5f;
  float doubleDamageStoneRate = 0.3f;
  float doubleDamageGemRate = 0.05f;
  int fullLevelPetRewardCoin = 10;
  Vector2Int fullLevelPetRewardStone{1, 5};  // stones won, x to y inclusive
  float rateToGetGoodStoneInPercent = 30;
  float rateToGetBoostInPercent = 20;
  std::vector<EliteEnemyAppearRate> eliteEnemyAppearRates;

  // Effective when the defender's row lists the attacker; Weak when the attacker's row
  // lists the defender; else None. Uses the first row of each element.
  EffectiveNess FindEffectiveNess(StoneType attacker, StoneType defender) const;
  // The first row whose defender is this element, or null.
  const TypeAdvantage* FindTypeAdvantage(StoneType defender) const;
  // The first boost of this type, or null.
  const BoostInfo* FindBoost(BoostType type) const;
};

}  // namespace fz
