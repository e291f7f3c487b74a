#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the eased progress. Every curve
// gives 0 at 0 and 1 at 1; Back and Elastic overshoot in between. Names match the designer
// data ("OutBack", "InOutSine", ...).
#include <string_view>

namespace fz {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Count
};

class Easing {
 public:
  // Eased progress for t in [0, 1] (t outside is clamped).
  static float Evaluate(Ease ease, float t);
  static const char* Name(Ease ease);
  // Reads a name such as "OutQuad"; false (out untouched) for an unknown name.
  static bool FromName(std::string_view name, Ease* out);
};

}  // namespace fz
