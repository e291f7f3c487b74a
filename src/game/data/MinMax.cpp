/*
 * Draws a whole number from an inclusive range.
 */
#include "game/data/MinMax.h"

#include "engine/core/Random.h"

namespace fz {

int MinMax::GetRandomValue(Random& random) const {
  // An empty or reversed range gives min without using the random source.
  if (max <= min) return min;
  return random.Range(min, max + 1);
}

}  // namespace fz
