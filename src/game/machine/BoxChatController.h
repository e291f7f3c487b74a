#pragma once
// A speech bubble: Show puts a line in it at full opacity, holds it for HOLD_TIME and fades
// it out over FADE_TIME. A new line cuts the running fade short. The bubble stays active
// at alpha 0 in between. One hangs over the claw; the creature slots carry one each.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace fz {

class BoxChatController : public Component {
 public:
  static constexpr float HOLD_TIME = 1.0f;  // seconds of game time
  static constexpr float FADE_TIME = 0.3f;

  void Show(const std::string& message);

  const std::string& message() const { return message_; }
  float alpha() const { return alpha_; }

 private:
  void SetAlpha(float a) { alpha_ = a; }

  std::string message_;
  float alpha_ = 0;
  TweenHandle fade_;
};

}  // namespace fz
