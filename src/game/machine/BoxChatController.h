#pragma once
// A speech bubble: one hangs over the claw ("Double!", "Speed Up!") and every creature slot
// carries one for what its creature says about a carrot. Show makes it visible at full
// alpha with the text and fades it out over FADE_SECONDS after HOLD_SECONDS; a new line cuts
// the running fade short. The bubble stays active at alpha 0, so showing it again is cheap.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class CanvasGroup;
class Text;

class BoxChatController : public Component, public LayoutBound {
 public:
  static constexpr float HOLD_SECONDS = 1.0f;
  static constexpr float FADE_SECONDS = 0.3f;

  CanvasGroup* canvasGroup = nullptr;
  Text* txtMessage = nullptr;

  void BindWidgets(WidgetBinder& binder) override;
  // Shows message at once and lets it fade.
  void Show(const std::string& message);
  const std::string& message() const;
};

}  // namespace fz
