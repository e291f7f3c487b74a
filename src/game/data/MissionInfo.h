#pragma once
// The daily mission templates.
#include <vector>

#include "game/data/MissionItemInfo.h"

namespace fz {

struct MissionInfo {
  using MissionType = ::fz::MissionType;
  std::vector<MissionItemInfo> missions;

  // The first template of this kind, or null.
  const MissionItemInfo* Find(MissionType type) const {
    for (const MissionItemInfo& m : missions)
      if (m.type == type) return &m;
    return nullptr;
  }
};

}  // namespace fz
