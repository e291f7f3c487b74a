#pragma once
// A daily mission template. The gold quantity of its first Gold reward is its reward tier;
// "{0}" in the description stands for the target.
#include <string>
#include <vector>

#include "game/data/ItemData.h"
#include "game/data/MissionType.h"

namespace fz {

struct MissionItemInfo {
  MissionType type = MissionType::EvolveFuzzlet;
  std::string icon;
  std::string missionName;
  std::string missionDescription;
  int valueTarget = 0;
  std::vector<ItemData> rewards;  // one is drawn per generated mission

  // The quantity of the first Gold reward, or -1 when there is none (no tier).
  int tier() const {
    for (const ItemData& r : rewards)
      if (r.type == ItemType::Gold) return r.quantity;
    return -1;
  }
};

}  // namespace fz
