/*
 * Drives the boost popup by polling: Refresh rebuilds the cells and the video offer from
 * BoostActions on opening, once a second after that, and after each start. Boosts started from a
 * cell, a video or UseBoost all pass through Started, which tells the opener's callback and then
 * refreshes. The description balloon has its own timer and fade, and whatever touches the balloon
 * must stop both.
 */
#include "game/battle/PopupBoostController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/battle/BoostActions.h"
#include "game/battle/PopupBoostCellController.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/NestedController.h"
#include "game/data/GameCatalog.h"
#include "game/services/VideoAdsManager.h"

namespace fz {

void PopupBoostController::BindWidgets(WidgetBinder& b) {
  x2Damage = NestedController::Attach<PopupBoostCellController>(b, "x2Damage");
  strenth = NestedController::Attach<PopupBoostCellController>(b, "strenth");
  speed = NestedController::Attach<PopupBoostCellController>(b, "speed");
  b.Bind(popupInfo, "popupInfo");
  b.Bind(txtPopupInfoDescription, "Window/popupInfo/txtPopupInfoDescription");
  b.Bind(watchVideoForBoostContainer, "watchVideoForBoostContainer");
  b.Bind(btnWatchVideo, "Window/watchVideoForBoostContainer/btnWatchVideo");
  b.Bind(btnClose, "btnClose");
}

void PopupBoostController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  // The types must be set before the loop below, which copies each cell's type into its onUsed
  // callback.
  if (x2Damage) x2Damage->boostType = BoostType::DoubleDamage;
  if (strenth) strenth->boostType = BoostType::Strength;
  if (speed) speed->boostType = BoostType::Speed;
  btnWatchVideo->onClick.AddListener([this] { OnWatchVideoClicked(); });
  btnClose->onClick.AddListener([this] { OnCloseClicked(); });
  Engine* e = &engine();
  for (PopupBoostCellController* cell : cells()) {
    if (!cell) continue;
    const BoostType type = cell->boostType;
    cell->onUsed = [this, type] { Started(type); };
    cell->onIconClicked = [this](PopupBoostCellController& c) { OnCellIconClicked(c); };
    cell->openShopGem = [e] { e->Service<CreaturePorts>().popups->openShopGem(); };
  }
  gameObject().SetActive(false);
}

void PopupBoostController::Show(std::function<void(BoostType)> onUsed) {
  FinishRunningHide();
  onBoostUsed = std::move(onUsed);
  // Show clears the flag for each showing, so HideVideoOffer has an effect only when called after
  // Show.
  videoOfferHidden_ = false;
  RegisterBackKey(&PopupBoostController::OnCloseClicked);
  PopupBaseController::Show(true);
  // Drops a balloon and its timer left from the previous showing.
  StopRoutine(balloonRoutine_);
  popupInfo->gameObject().SetActive(false);
  // The routine waits before its first refresh, so without this call the cells would show old data
  // for a second.
  Refresh();
  StopRoutine(refreshRoutine_);
  refreshRoutine_ = StartRoutine(RefreshRoutine());
}

Routine PopupBoostController::RefreshRoutine() {
  for (;;) {
    co_await Wait(kRefreshSeconds);
    Refresh();
  }
}

void PopupBoostController::Refresh() {
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  // The offer needs all four: not hidden for this showing, due, an ads manager, and a video ready
  // to play. As it is tested on each refresh, it can come and go while the popup is open.
  watchVideoForBoostContainer->SetActive(!videoOfferHidden_ && BoostActions::VideoOfferDue() && ads &&
                                        ads->IsRewardedVideoReady());
  for (PopupBoostCellController* cell : cells())
    if (cell) cell->SetData(BoostActions::IsRunning(cell->boostType));
}

void PopupBoostController::Started(BoostType type) {
  // The callback is copied before the call, so it stays alive even if it opens the popup again and
  // replaces onBoostUsed while running.
  if (auto told = onBoostUsed) told(type);
  Refresh();
}

void PopupBoostController::UseBoost(BoostType type) {
  BoostActions::Start(type);
  Started(type);
}

void PopupBoostController::OnWatchVideoClicked() {
  // With no idle boost there is nothing to grant, so no video is started.
  if (BoostActions::IdleBoosts().empty()) return;
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  if (!ads) return;
  Handle<PopupBoostController> self(this);
  ads->ShowRewardedVideo([self] {
    if (!self) return;
    // Collected again now: a boost may have started while the video played.
    if (auto picked = BoostActions::GrantVideoBoost(self->engine().random())) self->Started(*picked);
  });
}

void PopupBoostController::OnCellIconClicked(PopupBoostCellController& cell) {
  // The old timer and a fade in progress are both stopped and the alpha restored. Otherwise a
  // second click could show a half-faded balloon, or one hidden early by the first click's timer.
  StopRoutine(balloonRoutine_);
  engine().Service<TweenManager>().Kill(popupInfo);
  popupInfo->SetAlpha(1);
  popupInfo->gameObject().SetActive(true);
  RectTransform& balloon = RectTransform::Of(popupInfo->gameObject());
  const float x = RectTransform::Of(cell.gameObject()).anchoredPosition().x;
  // Only x follows the cell; y stays as laid out. For a cell at x 120 and a balloon at y 40 the
  // balloon goes to (120, 40).
  balloon.SetAnchoredPosition({x, balloon.anchoredPosition().y});
  const BoostInfo* info = DataManager::Context().Catalog().battleInfo.FindBoost(cell.boostType);
  txtPopupInfoDescription->SetText(info ? info->boostDescription : std::string());
  balloonRoutine_ = StartRoutine(HideBalloonLater());
}

// Fully visible for 3 seconds, then faded over 0.2 and switched off. SetTarget ties the fade to
// the group, which is what lets Kill(popupInfo) elsewhere find it.
Routine PopupBoostController::HideBalloonLater() {
  co_await Wait(kBalloonSeconds);
  CanvasGroup* group = popupInfo;
  engine().Service<TweenManager>()
      .Fade([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0, kBalloonFadeSeconds)
      .SetTarget(*group)
      .OnComplete([group] { group->gameObject().SetActive(false); });
}

// Stops the timer and the fade, since either may be running, and undoes a partial fade. It does
// not show a balloon that is already off.
void PopupBoostController::StopInfoAutoHide() {
  StopRoutine(balloonRoutine_);
  engine().Service<TweenManager>().Kill(popupInfo);
  popupInfo->SetAlpha(1);
}

void PopupBoostController::HideInfo() {
  StopInfoAutoHide();
  popupInfo->gameObject().SetActive(false);
}

// Switching the container off is not enough: the next Refresh, at most a second later, would bring
// it back without the flag.
void PopupBoostController::HideVideoOffer() {
  videoOfferHidden_ = true;
  watchVideoForBoostContainer->SetActive(false);
}

void PopupBoostController::OnCloseClicked() {
  RemoveBackKey(&PopupBoostController::OnCloseClicked);
  // The polling loop is endless, so closing has to stop it; Show starts a new one.
  StopRoutine(refreshRoutine_);
  Hide();
}

}  // namespace fz
