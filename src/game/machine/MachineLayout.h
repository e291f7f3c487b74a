#pragma once
// Where new prizes are dropped into the machine: four rows (NUM_OF_LINES), each
// MODEL_GEN_HEIGHT_GAP lower than the one above. The first three rows take n / 4 + 1
// prizes from left to right, each 0.2 lower than the one before, so they tumble instead of
// stacking; the last row takes the rest. A little sideways jitter and a tilt make every
// refill settle differently. Physics does the rest.
#include <vector>

#include "engine/core/Math.h"

namespace fz {

class Random;

struct ModelPlacement {
  Vec3 position;     // world units, depth 0
  float rotation;    // degrees about the depth axis
};

class MachineLayout {
 public:
  static constexpr int NUM_OF_LINES = 4;
  static constexpr float MODEL_GEN_HEIGHT_GAP = 2.0f;
  static constexpr float kColumnDrop = 0.2f;   // each column a little lower
  static constexpr float kJitter = 0.3f;       // sideways, either way
  static constexpr int kMaxTilt = 45;          // whole degrees, -45 .. 44

  // Places of n prizes. leftX is the left wall's world x, boxWidth the usable width
  // (wall to wall minus 1), genY the height of the first row. Draws, per prize in order,
  // the jitter and then the tilt.
  static std::vector<ModelPlacement> Place(int n, float leftX, float boxWidth, float genY, Random& random);
};

}  // namespace fz
