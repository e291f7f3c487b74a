#pragma once
// The rules of what one normal grab pays, apart from the effects that show it: whether a
// prize pays double, how much a coin pays, who speaks about a carrot and which creatures it
// feeds, and which creature an egg hatches. Pure functions of the data and a Random, so the
// payout can be checked without a scene.
#include <memory>
#include <vector>

#include "game/data/DataContext.h"
#include "game/data/List.h"
#include "game/data/TutorialStage.h"

namespace fz {

class FuzzletData;
class MissionData;
struct ModelRateRewardMap;

// One slot a carrot reaches: its index and whether its creature stood at its maximum
// level before the carrot (then it gains nothing and speaks a "full" line).
struct CarrotMeal {
  int slotIndex = 0;
  bool wasMaxLevel = false;
};

class GrabPayoutRules {
 public:
  using Slots = List<std::shared_ptr<FuzzletData>>;

  // A prize pays double when the DoubleDamage boost runs and a draw lies below rate. The
  // draw is made only while the boost runs, so the sequence of draws stays the same.
  static bool DrawDouble(bool boostActive, float rate, Random& random);
  // One of the row's coin amounts, drawn uniformly; 0 for a missing or empty row.
  static int DrawCoinAmount(const ModelRateRewardMap* row, Random& random);
  // How many creatures comment on a carrot, for a draw r in [0, 1]: 3 below 0.05, 2 below
  // 0.15, 1 below 0.85, else 0.
  static int SpeakerCount(float r);
  // n distinct positions out of count (fewer when count is smaller), in draw order.
  static std::vector<int> PickSpeakers(int count, int n, Random& random);
  // Every slot holding a creature, in slot order; each one below its maximum level rises one
  // level and counts one LevelUpFuzzlet. missions may be null.
  static std::vector<CarrotMeal> FeedCarrot(Slots& slots, MissionData* missions, const DataContext& ctx);
  // The ids an egg may hatch: every first form in catalog order, then each slot creature
  // below its maximum level in a Normal or failed form, once.
  static std::vector<int> EggCandidates(const Slots& slots, const DataContext& ctx);
  // The first catalog creature while the tutorial teaches the first eggs, else a uniform draw
  // among the candidates. 0 only for a catalog without creatures.
  static int HatchedFuzzletId(TutorialStage stage, const Slots& slots, const DataContext& ctx);
  // The claw's descent and rise speed; twice as fast while the Speed boost runs.
  static float ClawSpeed(float clawDragSpeed, bool speedBoostActive) {
    return speedBoostActive ? clawDragSpeed * 2 : clawDragSpeed;
  }
};

}  // namespace fz
