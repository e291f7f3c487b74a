#pragma once
// A number of the top bar (gold, diamonds) as both screens show it: written at once, or
// counted up from what it shows now over half a second while the text stretches to 1.3
// times its height and back. A counter that already shows the value is left alone; a text
// that is no number counts as 0.
#include "engine/core/Math.h"

namespace fz {

class Engine;
class Text;

class TopBarCounter {
 public:
  static constexpr float kCountSeconds = 0.5f;     // to the new value
  static constexpr float kStretchSeconds = 0.25f;  // each way
  static constexpr float kStretch = 1.3f;

  // Stops a running count or stretch and writes the value.
  static void Write(Engine& engine, Text& counter, int value);
  static void CountUp(Engine& engine, Text& counter, int value);
  static int ShownNumber(const Text& counter);
};

}  // namespace fz
