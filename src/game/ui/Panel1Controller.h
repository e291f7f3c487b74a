#pragma once
// The first sample page of the panel demo: Next pushes a new copy of page 2, Detail presents a
// new copy of the detail card over this page. Both animated.
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PanelController.h"

namespace fz {

class Button;

class Panel1Controller : public PanelController, public LayoutBound {
 public:
  std::string panel2 = "panel_demo_page2";          // layout of the page Next pushes
  std::string panelDetail = "panel_demo_detail";    // layout of the card Detail presents

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnNextClicked();
  void OnDetailClicked();

 private:
  Button* btnNext = nullptr;
  Button* btnDetail = nullptr;
};

}  // namespace fz
