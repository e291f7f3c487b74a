#pragma once
// One daily mission: a kind of action counted up to a target, with its reward.
#include <memory>

#include "game/data/DataContext.h"
#include "game/data/ItemData.h"
#include "game/data/MissionType.h"

namespace fz {

struct MissionItemInfo;

class MissionDetail {
 public:
  MissionType type = MissionType::EvolveFuzzlet;
  std::shared_ptr<ItemData> reward = std::make_shared<ItemData>();
  int currentValue = 0;
  int valueTarget = 0;
  bool isReceived = false;  // the reward was claimed
  int difficult = 0;        // kept in the file; nothing reads it

  // The first catalog template of this kind (icon, name, description), or none.
  const MissionItemInfo* myInfo(const DataContext& ctx = DataContext::Current()) const;
};

}  // namespace fz
