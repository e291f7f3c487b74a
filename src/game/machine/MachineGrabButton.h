#pragma once
// The "GRAB" button over the machine: a click posts AnchorClaw and locks the button until
// the play logic hands input back (Interactable). Its widgets come from its layout.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Button;
class CanvasGroup;

class MachineGrabButton : public Component, public LayoutBound {
 public:
  static constexpr const char* LAYOUT = "machine_grab";

  Handle<Button> btnGrab;
  Handle<CanvasGroup> canvasGroup;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void SetInteractable(bool on);
  void OnGrabClick();
};

}  // namespace fz
