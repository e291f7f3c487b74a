#pragma once
// The player's battle state: the elite-enemy count and the boosts (stock and timers, one
// record of each per catalog boost once InitIfNeeded has run).
#include <memory>

#include "game/data/BoostData.h"
#include "game/data/BoostUsedData.h"
#include "game/data/DataContext.h"
#include "game/data/List.h"
#include "platform/DateTime.h"

namespace fz {

struct BattleInfo;

class BattleData {
 public:
  static constexpr int kMaxBoostAheadSeconds = 600;
  int countBattlePlayed = 0;  // raised when a battle is set up
  int countBattlePlayedForEliteEnemy = 0;
  DateTime lastTimeShowWatchVideoForBoost;
  List<std::shared_ptr<BoostData>> boostDatas;
  List<std::shared_ptr<BoostUsedData>> boostUsedDatas;

  const BattleInfo& info(const DataContext& ctx = DataContext::Current()) const;
  // Adds the stock (0) and the timer (ending now, so not in force) of every catalog boost
  // that has none yet, in catalog order; a timer ending later than now plus the boost
  // duration (or kMaxBoostAheadSeconds, the larger) ends then.
  void InitIfNeeded(const DataContext& ctx = DataContext::Current());
  // The first stock or timer record of a type, or null.
  BoostData* FindBoostData(BoostType type) const;
  BoostUsedData* FindBoostUsedData(BoostType type) const;
};

}  // namespace fz
