/*
 * Plain arithmetic that keeps no state between calls: a drawn slot becomes a stop angle, then a
 * distance, and the speed falls along that distance.
 */
#include "game/economy/SpinnerWheel.h"

#include <cmath>

#include "game/data/Weightable.h"

namespace fz {

int SpinnerWheel::SlotAt(float angle, int n) {
  if (n <= 0) return 0;
  const float w = 360.0f / static_cast<float>(n);
  // With 8 slots, angle 350 gives floor(372.5 / 45) = 8, which the remainder brings back to slot
  // 0.
  const int slot = static_cast<int>(std::floor((angle + w / 2) / w)) % n;
  return slot < 0 ? slot + n : slot;
}

float SpinnerWheel::StopAngle(int p, int n, float jitter) {
  const float w = n > 0 ? 360.0f / static_cast<float>(n) : 0;
  return w * static_cast<float>(p) + jitter * w;
}

float SpinnerWheel::StopDistance(float stopAngle, float currentAngle) {
  float d = stopAngle - currentAngle;
  // From angle 200 to a stop at 135, d is -65; three turns are added, giving 1015.
  if (d < 720) d += std::ceil((720 - d) / 360) * 360;
  return d;
}

float SpinnerWheel::Advance(float angle, float delta) {
  const float next = angle + delta;
  return next >= 360 ? 0 : next;
}

float SpinnerWheel::SlowingSpeed(float travelled, float distance) {
  const float t = distance > 0 ? travelled / distance : 1;
  // The square keeps the wheel fast for long: halfway the speed is still 272.5, at the end 10.
  return kRollSpeed - (kRollSpeed - kMinRollSpeed) * t * t;
}

int SpinnerWheel::Draw(const std::vector<SpinnerSlotData>& slots, Random& random) {
  return DrawAt(slots, random.Range(0.0f, Weightable::TotalWeight(slots)));
}

int SpinnerWheel::DrawAt(const std::vector<SpinnerSlotData>& slots, float r) {
  if (slots.empty()) return -1;
  if (const SpinnerSlotData* pick = Weightable::Pick(slots, r)) return static_cast<int>(pick - slots.data());
  for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i)
    if (slots[static_cast<size_t>(i)].weight > 0) return i;
  return 0;
}

}  // namespace fz
