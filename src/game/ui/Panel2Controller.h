#pragma once
// The second sample page: Next pushes a new copy of page 3, Back pops this page. Animated.
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PanelController.h"

namespace fz {

class Button;

class Panel2Controller : public PanelController, public LayoutBound {
 public:
  std::string panel3 = "panel_demo_page3";  // layout of the page Next pushes

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnNextClicked();
  void OnBackClicked();

 private:
  Button* btnNext = nullptr;
  Button* btnBack = nullptr;
};

}  // namespace fz
