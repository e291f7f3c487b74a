#pragma once
// The story pages: a navigator over its pages with one dot per page. A tap (or Enter) pushes
// the next page with a blip and lights its dot; the tap after the last page moves the player
// on to the sky dive. Taps while a page slides in, while a scene loads or after the story has
// ended do nothing.
#include <vector>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PanelNavigationController.h"

namespace fz {

class Button;
class GameObject;
class Image;

class StoryPanelController : public PanelNavigationController, public LayoutBound {
 public:
  std::vector<PanelController*> pages;
  std::vector<Image*> pageIndicators;  // one lit dot per page; only the current one shows
  int currentPage = 0;

  void OnClick();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  void ShowIndicator();

  Button* btnContinue = nullptr;
  GameObject* overlay_ = nullptr;  // the dots and the tap area, kept over the pages
};

}  // namespace fz
