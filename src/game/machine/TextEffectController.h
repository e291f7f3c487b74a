#pragma once
// A floating two-line text ("Coins" over "+12") that fades in and rises over a prize. Built
// from the layout "text_effect" under the HUD's over-UI canvas; the reward effects drive it.
#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class CanvasGroup;
class Text;

class TextEffectController : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "text_effect";

  void BindWidgets(WidgetBinder& binder) override;

  CanvasGroup* canvasGroup = nullptr;  // its fade
  Text* text1 = nullptr;
  Text* text2 = nullptr;
};

}  // namespace fz
