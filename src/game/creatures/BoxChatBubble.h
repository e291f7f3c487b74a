#pragma once
// The look of a speech bubble: every frame it puts the BoxChatController's line and alpha
// on the bubble's text and canvas group, so the bubble's rule stays in one place and any
// layout with a "txtMessage" can show it (the slots' bubbles; the claw's, where wanted).
#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class BoxChatController;
class CanvasGroup;
class Text;

class BoxChatBubble : public Component, public LayoutBound {
 public:
  BoxChatController* chat = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  Text* txtMessage = nullptr;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace fz
