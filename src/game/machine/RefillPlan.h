#pragma once
// How a refill decides what goes into the machine: each generation row draws a weight, the
// asked amount is split over the rows by weight with a carried rounding value, and every
// row's count becomes that many kinds picked from its templates. Pure rules on the
// configuration and a Random, so the counts can be checked without a scene.
#include <vector>

#include "game/data/ModelType.h"

namespace fz {

class Random;
struct CMPlayScreenConfiguration;

class RefillPlan {
 public:
  static constexpr int kMaxModels = 25;  // prizes the machine holds at most

  // One weight per row, each drawn from its row's range (both ends included), in row order.
  static std::vector<int> DrawWeights(const CMPlayScreenConfiguration& config, Random& random);

  // The count of each row for targetAmount prizes. The running value adds the carry, and
  // the carry is the rounded count minus the running value (halves round to even), so the
  // counts may add up to a little more or less than targetAmount. All weights 0: all 0.
  static std::vector<int> SplitByWeights(const std::vector<int>& weights, int targetAmount);

  // The kinds of one refill, row by row, each picked uniformly among its row's templates.
  // targetAmount is first capped by the room left (kMaxModels - prizesInMachine).
  static std::vector<ModelType> Kinds(const CMPlayScreenConfiguration& config, int targetAmount,
                                      int prizesInMachine, Random& random);
};

}  // namespace fz
