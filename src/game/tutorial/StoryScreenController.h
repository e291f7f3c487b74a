#pragma once
// The story screen's root navigator: the character choice at the bottom of its stack, the
// story pages pushed over it once a character is chosen. It starts the music.
#include "engine/ui/LayoutBound.h"
#include "game/ui/PanelNavigationController.h"

namespace fz {

class SelectCharacterController;
class StoryPanelController;

class StoryScreenController : public PanelNavigationController, public LayoutBound {
 public:
  void BindWidgets(WidgetBinder& binder) override;
  void Start() override;

 private:
  SelectCharacterController* selectCharacter_ = nullptr;
  StoryPanelController* storyPanel_ = nullptr;
};

}  // namespace fz
