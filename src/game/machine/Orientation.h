#pragma once
// The gesture kind a MoveClaw message carries; a tap sends None.
#include <cstdint>

namespace fz {

enum class Orientation : int32_t {
  None = 0,
  Tap = 1,
  DoubleTap = 2,
  UpSwipe = 3,
  DownSwipe = 4,
  LeftSwipe = 5,
  RightSwipe = 6,
};

}  // namespace fz
