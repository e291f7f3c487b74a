#pragma once
// The one-time gallery reward for a form at this evolution depth and of this form type.
#include "game/data/FormType.h"
#include "game/data/ItemData.h"

namespace fz {

struct UnlockFuzzletReward {
  int levelEvolution = 0;
  FormType formType = FormType::Normal;
  ItemData reward;
};

}  // namespace fz
