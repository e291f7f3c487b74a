#pragma once
// A speech bubble: Show puts a line in it at full opacity, holds it for HOLD_TIME and fades
// it out over FADE_TIME. A new line cuts the running fade short. The bubble stays active
// at alpha 0 in between. One hangs over the claw; the creature slots carry one each. Its
// widgets come from its layout: the canvas group and txtMessage.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class CanvasGroup;
class Text;

class BoxChatController : public Component, public LayoutBound {
 public:
  static constexpr float HOLD_TIME = 1.0f;  // seconds of game time
  static constexpr float FADE_TIME = 0.3f;
  static constexpr const char* LAYOUT = "claw_bubble";

  Handle<CanvasGroup> canvasGroup;
  Handle<Text> txtMessage;

  void BindWidgets(WidgetBinder& binder) override;
  void Show(const std::string& message);

  const std::string& message() const { return message_; }
  float alpha() const { return alpha_; }

 private:
  void SetAlpha(float a);

  std::string message_;
  float alpha_ = 0;
  TweenHandle fade_;
};

}  // namespace fz
