#pragma once
// The day's missions in a popup, opened from the play screen's side menu: a new day's list
// is drawn first if it is due, then the rows are laid out. Close or the back key hides it;
// the opener's onClosed refreshes its badges.
#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class MissionListController;

class PopupMissionController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_mission";

  MissionListController* missionList = nullptr;
  Button* btnClose = nullptr;

  void Show();
  void OnCloseClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
