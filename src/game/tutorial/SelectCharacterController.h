#pragma once
// The character choice, the story screen's first page: the boy or the girl (one toggle on at
// a time), each card with the catalog's figure and name. OK makes the chosen character the
// player's first and pushes the story pages.
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/ui/PanelController.h"

namespace fz {

class Button;
class Image;
class PanelNavigationController;
class Text;
class Toggle;

class SelectCharacterController : public PanelController, public LayoutBound {
 public:
  static constexpr int kBoyIndex = 0;   // catalog positions of the two choices
  static constexpr int kGirlIndex = 1;

  Handle<PanelNavigationController> storyPanel;  // the story pages, pushed on OK
  Toggle* toggleGirl = nullptr;
  Toggle* toggleBoy = nullptr;

  void OnToggleValueChanged(bool value);
  void OnOkayClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Start() override;

 private:
  Button* btnOkay = nullptr;
  Image* imgBoy = nullptr;
  Image* imgGirl = nullptr;
  Text* txtBoy = nullptr;
  Text* txtGirl = nullptr;
};

}  // namespace fz
