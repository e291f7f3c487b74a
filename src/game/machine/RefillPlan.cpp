/*
 * Turns a refill request into a list of prize kinds. Kinds caps the amount, draws a weight for
 * each configuration row, splits the amount by those weights and then picks templates with the
 * same Random, so the order of the draws decides what a given seed yields.
 */
#include "game/machine/RefillPlan.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "game/data/SaveRanges.h"

namespace fz {

// A save keeps at most what the machine holds.
static_assert(RefillPlan::kMaxModels == SaveRanges::MAX_PRIZES);


std::vector<int> RefillPlan::DrawWeights(const CMPlayScreenConfiguration& config, Random& random) {
  std::vector<int> weights;
  weights.reserve(config.modelGenerationList.size());
  for (const ModelRateRewardMap& row : config.modelGenerationList) weights.push_back(row.minMax.GetRandomValue(random));
  return weights;
}

std::vector<int> RefillPlan::SplitByWeights(const std::vector<int>& weights, int targetAmount) {
  std::vector<int> counts(weights.size(), 0);
  float total = 0;
  for (int w : weights) total += static_cast<float>(std::max(w, 0));
  if (total <= 0 || targetAmount <= 0) return counts;
  float carry = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    float share = static_cast<float>(std::max(weights[i], 0)) * static_cast<float>(targetAmount) / total;
    float running = carry + share;
    int n = math::RoundToEven(running);
    // With weights 1, 1, 1 and a target of 10 each share is 3.33: the first row gets 3 and carries
    // -0.33, the second runs at 3.0 and gets 3, the third gets 3 again, so 9 prizes come out.
    carry = static_cast<float>(n) - running;
    counts[i] = std::max(n, 0);
  }
  return counts;
}

std::vector<ModelType> RefillPlan::Kinds(const CMPlayScreenConfiguration& config, int targetAmount,
                                         int prizesInMachine, Random& random) {
  // In an overfull machine this goes negative, and SplitByWeights then returns zeros.
  targetAmount = std::min(targetAmount, kMaxModels - prizesInMachine);
  std::vector<int> counts = SplitByWeights(DrawWeights(config, random), targetAmount);
  std::vector<ModelType> kinds;
  for (size_t i = 0; i < counts.size(); ++i) {
    const auto& templates = config.modelGenerationList[i].modelPrefab;
    // The row has still taken its share, so the refill ends up that much smaller.
    if (templates.empty()) {
      if (counts[i] > 0) Log::Warning("Prize row {} has no templates; its {} prizes are left out", i, counts[i]);
      continue;
    }
    for (int k = 0; k < counts[i]; ++k)
      kinds.push_back(templates[static_cast<size_t>(random.Range(0, static_cast<int>(templates.size())))].modelType);
  }
  return kinds;
}

}  // namespace fz
