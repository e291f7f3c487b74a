/*
 * Wires the dismiss button to the panel that presents this card, which runs the fade and then
 * calls back to destroy the card.
 */
#include "game/ui/DetailPanelController.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"

namespace fz {

void DetailPanelController::BindWidgets(WidgetBinder& b) { b.Bind(btnDismiss, "btnDismiss"); }

void DetailPanelController::Awake() {
  SoundOnTouchDown::AddToButtons(gameObject());
  btnDismiss->onClick.AddListener([this] { OnDismissClicked(); });
}

void DetailPanelController::OnDismissClicked() {
  PanelController* by = presentingPanel.get();
  // Only the panel that still presents this card may be asked, or another card would be dismissed.
  if (!by || by->presentedPanel != this) return;
  by->DismissPanel(true, [self = Handle<DetailPanelController>(this)] {
    if (self) self->engine().Destroy(&self->gameObject());
  });
}

}  // namespace fz
