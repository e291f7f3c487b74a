#pragma once
// One row of the machine's prize generation: the templates it can produce, the range its
// weight is drawn from at each refill, and what its coins or gems pay.
#include <string>
#include <vector>

#include "game/data/MinMax.h"
#include "game/data/ModelTemplate.h"

namespace fz {

struct ModelRateRewardMap {
  std::vector<ModelTemplate> modelPrefab;
  MinMax minMax;
  int value = 0;            // diamonds per gem (read for MGem)
  std::vector<int> values;  // possible coin amounts (read for MCoin)
  std::vector<std::string> unlockEffectPrefabs;
  std::string unlockEffectPrefab;

  // The first template of this kind in the row, or null.
  const ModelTemplate* Find(ModelType type) const {
    for (const ModelTemplate& t : modelPrefab)
      if (t.modelType == type) return &t;
    return nullptr;
  }
};

}  // namespace fz
