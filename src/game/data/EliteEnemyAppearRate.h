#pragma once
// One step of the elite-enemy schedule: in battle number battleNo of a cycle an elite enemy
// may appear, and then uses its own stone and boost rates (all in percent).
namespace fz {

struct EliteEnemyAppearRate {
  int battleNo = 0;
  float rateToAppearInPercent = 0;
  float rateToGetGoodStoneInPercent = 0;
  float rateToGetBoostInPercent = 0;
};

}  // namespace fz
