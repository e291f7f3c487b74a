#pragma once
// The third sample page: Next pops back to the first page of the stack, Back pops this page;
// either way the page removes itself afterwards. Animated.
#include "engine/ui/LayoutBound.h"
#include "game/ui/PanelController.h"

namespace fz {

class Button;

class Panel3Controller : public PanelController, public LayoutBound {
 public:
  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnNextClicked();
  void OnBackClicked();

 private:
  void DestroySelf();

  Button* btnNext = nullptr;
  Button* btnBack = nullptr;
};

}  // namespace fz
