/*
 * Opens the mission list as a popup that the close button or the back key hides. Show brings the
 * missions up to date before the list reads them, and the back key is registered there and removed
 * in OnCloseClicked.
 */
#include "game/economy/PopupMissionController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/data/DataManager.h"
#include "game/economy/MissionListController.h"

namespace fz {

void PopupMissionController::BindWidgets(WidgetBinder& b) {
  GameObject* list = nullptr;
  if (b.Bind(list, "missionList")) {
    missionList = list->GetComponent<MissionListController>();
    // The layout may hold a bare object for the list; the controller is then added to it.
    if (!missionList) missionList = list->AddComponent<MissionListController>();
  }
  b.Bind(btnClose, "btnClose");
}

void PopupMissionController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  SoundOnTouchDown::AddToButtons(gameObject());
  Handle<PopupMissionController> self(this);
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

void PopupMissionController::Show() {
  RegisterBackKey(&PopupMissionController::OnCloseClicked);
  PopupBaseController::Show(true);
  // Has to precede Refresh, or the rows would be laid out from the list as it stood before the
  // check.
  DataManager::Instance().missionData->CheckAndGenerateMissions();
  missionList->Refresh();
}

void PopupMissionController::OnCloseClicked() {
  RemoveBackKey(&PopupMissionController::OnCloseClicked);
  Hide();
}

}  // namespace fz
