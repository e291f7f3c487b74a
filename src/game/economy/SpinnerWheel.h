#pragma once
// The lucky wheel's geometry and draw, apart from any widget. With n slots each takes
// w = 360 / n degrees; the wheel's angle a (degrees, counter-clockwise) puts slot
// floor((a + w / 2) / w) mod n under the pointer, so slot i sits i·w clockwise from the top.
#include <vector>

#include "engine/core/Random.h"
#include "game/data/SpinnerSlotData.h"

namespace fz {

class SpinnerWheel {
 public:
  static constexpr float kRollSpeed = 360;      // degrees per second
  static constexpr float kMinRollSpeed = 10;
  static constexpr float kAccelerateSpeed = 360;  // degrees per second squared
  static constexpr float kMinRollTime = 4;      // seconds
  static constexpr float kStopJitterMin = -0.2f;  // of a slot
  static constexpr float kStopJitterMax = 0.1f;

  static int SlotAt(float angle, int n);
  // Where the wheel stops for slot p: w·p plus jitter·w.
  static float StopAngle(int p, int n, float jitter);
  // From the current angle to the stop, raised by whole turns into [720, 1080).
  static float StopDistance(float stopAngle, float currentAngle);
  // The angle moved on by delta; at 360 or more it starts again at 0 (the excess is dropped).
  static float Advance(float angle, float delta);
  // The speed while slowing down: from the roll speed to the minimum at the stop.
  static float SlowingSpeed(float travelled, float distance);
  // The winning slot by weight; a draw that finds none (float error) takes the last slot
  // with a positive weight, and all weights at 0 the first slot. -1 for no slots.
  static int Draw(const std::vector<SpinnerSlotData>& slots, Random& random);
  // The same for a draw r in [0, total weight].
  static int DrawAt(const std::vector<SpinnerSlotData>& slots, float r);
};

}  // namespace fz
