#pragma once
// The sample detail card: presented over a page, Dismiss asks that page to take it away (with
// its fade) and the card removes itself afterwards.
#include "engine/ui/LayoutBound.h"
#include "game/ui/PanelController.h"

namespace fz {

class Button;

class DetailPanelController : public PanelController, public LayoutBound {
 public:
  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnDismissClicked();

 private:
  Button* btnDismiss = nullptr;
};

}  // namespace fz
