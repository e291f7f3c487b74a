#pragma once
// Play-screen tuning: prize generation, the refill timer ladder, reset prices, claw timing
// and the chat lines. Loaded from the resource "PlayScreen Configs/PlayScreenConfig".
// Defaults are the fallback for fields the file leaves out.
#include <vector>

#include "engine/core/Math.h"
#include "game/data/BoxChatConfig.h"
#include "game/data/ModelRateRewardMap.h"

namespace fz {

struct CMPlayScreenConfiguration {
  static constexpr const char* RESOURCE_PATH = "PlayScreen Configs/PlayScreenConfig";

  Vec2 modelGenPosition;  // world position where new prizes are spawned
  int maxTotalAmount = 0;
  int minTotalAmount = 0;
  std::vector<int> resetTimerList;  // seconds to the next refill, by refill count
  std::vector<int> resetClawMachineGoldPrices{100, 110, 120, 130, 140, 150, 200, 220, 250, 300, 500, 1000};
  int maxResetVideoPerDay = 5;
  int resetClawMachineDiamondPrice = 15;
  int defeatedFuzzletRecoverTime = 300;  // seconds
  float clawDragSpeed = 0;               // world units per second
  float clawDelayTime = 0;               // seconds before the claw closes
  float forceAddedWhenTapOnItem = 40;
  std::vector<ModelRateRewardMap> modelGenerationList;
  BoxChatConfig boxChatConfig;

  // The first template of this kind, rows in order and templates in order; null if none.
  const ModelTemplate* FindTemplate(ModelType type) const;
  // The first row holding a template of this kind, or null.
  const ModelRateRewardMap* FindRow(ModelType type) const;
  // Seconds to wait after the refill number count (0-based); the last entry beyond the end.
  int ResetTimerAt(int count) const;
};

}  // namespace fz
