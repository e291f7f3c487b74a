/*
 * Fills the rows from left to right with a column and a row counter, drawing jitter and tilt for
 * each prize.
 */
#include "game/machine/MachineLayout.h"

#include "engine/core/Random.h"

namespace fz {

std::vector<ModelPlacement> MachineLayout::Place(int n, float leftX, float boxWidth, float genY, Random& random) {
  std::vector<ModelPlacement> out;
  if (n <= 0) return out;
  out.reserve(static_cast<size_t>(n));
  const int q = n / NUM_OF_LINES;
  const float column = boxWidth / static_cast<float>(q + 2);
  int b = 0, r = 0;
  for (int i = 0; i < n; ++i) {
    float x = leftX + column * static_cast<float>(b + 1) + random.Range(-kJitter, kJitter);
    float y = genY - (static_cast<float>(b) * kColumnDrop + static_cast<float>(r) * MODEL_GEN_HEIGHT_GAP);
    float tilt = static_cast<float>(random.Range(-kMaxTilt, kMaxTilt));
    out.push_back({{x, y, 0}, tilt});
    // For n = 10, q is 2: columns 0 to 2 fill three rows of 3, and the last row, which never
    // wraps, takes 1.
    if (b < q || r == NUM_OF_LINES - 1) {
      ++b;
    } else {
      b = 0;
      ++r;
    }
  }
  return out;
}

}  // namespace fz
