#pragma once
// A notice that goes away by itself: each time its object becomes active, duration seconds
// later its group fades to nothing over 0.3 s; then the object is deactivated and the alpha
// put back to 1, so the next showing starts whole.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fz {

class CanvasGroup;

class AutoFadeOutAndDisable : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  Handle<CanvasGroup> canvasGroup;
  float duration = 1;
  void OnEnable() override;

 private:
  Routine C_FadeOut();
};

}  // namespace fz
