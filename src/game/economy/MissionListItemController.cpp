/*
 * Fills one mission row from its mission and passes a claim tap on to the list. SetData keeps the
 * shared mission and sets the widgets from it, with MissionRules choosing which state control
 * shows. A tap is checked against the same rules and handed to onClaim, and then the row is filled
 * again from the same mission, so what the callback changed shows at once. Binding has to come
 * before Awake and SetData, which use the widget pointers unchecked.
 */
#include "game/economy/MissionListItemController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/data/DataContext.h"
#include "game/data/GameCatalog.h"
#include "game/data/MissionDetail.h"
#include "game/data/MissionItemInfo.h"
#include "game/economy/MissionRules.h"
#include "game/economy/ProgressBarController.h"

namespace fz {

void MissionListItemController::BindWidgets(WidgetBinder& b) {
  b.Bind(imgIcon, "imgIcon");
  b.Bind(txtName, "txtName");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(imgReward, "imgReward");
  b.Bind(txtReward, "txtReward");
  b.Bind(btnClaim, "btnClaim");
  b.Bind(imgFinished, "imgFinished");
  b.Bind(specialBackground, "specialBackground");
  GameObject* bar = nullptr;
  // The layout supplies a plain object for the bar. Its controller is found or added here and
  // bound with its own binder, whose errors are then joined to the row's.
  if (b.Bind(bar, "progressBar")) {
    progressBar = bar->GetComponent<ProgressBarController>();
    if (!progressBar) progressBar = bar->AddComponent<ProgressBarController>();
    WidgetBinder inner(*bar, "progressBar");
    progressBar->BindWidgets(inner);
    b.AddErrors(inner);
  }
}

void MissionListItemController::Awake() {
  SoundOnTouchDown::AddToButtons(gameObject());
  Handle<MissionListItemController> self(this);
  btnClaim->onClick.AddListener([self] {
    if (self) self->OnClaimClick();
  });
}

void MissionListItemController::SetData(std::shared_ptr<MissionDetail> mission) {
  mission_ = std::move(mission);
  // A null mission leaves the old content on the row, but taps are then ignored because mission_
  // is empty.
  if (!mission_) return;
  const MissionDetail& m = *mission_;
  if (const MissionItemInfo* info = m.myInfo()) {
    imgIcon->SetSprite(info->icon);
    txtName->SetText(info->missionName);
    txtDescription->SetText(MissionRules::Describe(info->missionDescription, m.valueTarget));
  }
  // A mission without a reward counts as quantity 0, which hides the picture and empties the
  // count.
  const int quantity = m.reward ? m.reward->quantity : 0;
  const ItemInfo* item = m.reward ? DataContext::Current().Catalog().FindItem(m.reward->type) : nullptr;
  imgReward->SetSprite(item ? item->icon : "");
  imgReward->gameObject().SetActive(quantity > 0);
  txtReward->SetText(quantity > 0 ? std::to_string(quantity) : "");
  progressBar->SetData(m.currentValue, m.valueTarget);
  specialBackground->SetActive(m.type == MissionType::FinishAllMission);
  const MissionRules::RowState state = MissionRules::StateOf(m);
  imgFinished->SetActive(state == MissionRules::RowState::Finished);
  progressBar->gameObject().SetActive(state == MissionRules::RowState::Progress);
  btnClaim->gameObject().SetActive(state == MissionRules::RowState::Claim);
}

void MissionListItemController::OnClaimClick() {
  // Once the claim has marked the mission received this test fails, so a second tap does not reach
  // the list.
  if (!mission_ || !MissionRules::CanClaim(*mission_)) return;
  if (onClaim) onClaim(*this);
  SetData(mission_);
}

}  // namespace fz
