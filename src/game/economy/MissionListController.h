#pragma once
// The mission list: one row per shown mission, in list order, made as needed and reused
// (rows beyond the list hide). A claim plays the reward: the popup of the reward, then the
// reward flying from its picture to the top bar, which is then refreshed.
#include <vector>

#include "engine/core/Component.h"

namespace fz {

class MissionListItemController;

class MissionListController : public Component {
 public:
  static constexpr float kRowHeight = 196;
  static constexpr float kRowGap = 20;
  static constexpr float kFlightDelaySeconds = 0.5f;

  std::vector<MissionListItemController*> items;

  void Refresh();
  // A claim from one of the rows: pays it once, plays the sound and the reward.
  void OnClaim(MissionListItemController& row);
};

}  // namespace fz
