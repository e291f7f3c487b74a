#pragma once
// The timer of one boost type: the boost is in force until timeEnd (tamper-resistant
// clock), also while the game is closed.
#include "game/data/BoostType.h"
#include "game/data/DataContext.h"
#include "platform/DateTime.h"

namespace fz {

class BoostUsedData {
 public:
  BoostType boostType = BoostType::DoubleDamage;
  DateTime timeEnd;

  BoostUsedData() = default;
  BoostUsedData(BoostType type, DateTime end) : boostType(type), timeEnd(end) {}

  // The boost runs: timeEnd lies after now.
  bool IsAvailable(const DataContext& ctx = DataContext::Current()) const { return timeEnd > ctx.Now(); }
};

}  // namespace fz
