/*
 * Shows a reward and carries the double-reward video from the press to the payout. OnDoubleClicked
 * raises the interaction mask, notes that a video is out and starts it. Then either OnAdRewarded
 * pays through onDoubleReward and closes after a short delay, or C_ClearMaskAfterVideo finds that
 * no reward came and frees the popup. Closing goes through CloseThen, which empties the callback
 * fields once the hide is over.
 */
#include "game/ui/PopupRewardController.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/ComponentExtensions.h"
#include "game/data/DataManager.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/PopupPorts.h"
#include "game/ui/RewardText.h"

namespace fz {

void PopupRewardController::BindWidgets(WidgetBinder& b) {
  b.Bind(imgIcon, "imgIcon");
  b.Bind(txtTitle, "txtTitle");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(btnDoubleReward, "btnDoubleReward");
  b.Bind(btnOkay, "btnOkay");
  b.Bind(txtOkay, "txtOkay");
}

void PopupRewardController::Awake() {
  if (!Register(this)) return;
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  btnOkay->onClick.AddListener([this] { OnOkayClicked(); });
  btnDoubleReward->onClick.AddListener([this] { OnDoubleClicked(); });
  WidgetBinder extra(gameObject(), "PopupRewardController");
  Button* close = nullptr;
  if (extra.BindOptional(close, "btnClose")) close->onClick.AddListener([this] { OnCloseClicked(); });
}

void PopupRewardController::OnEnable() {
  // The event is shared by the whole game, so it also reports videos started elsewhere;
  // awaitingDouble_ sorts those out. OnDisable must remove an equal delegate, or the event would
  // keep calling a disabled popup.
  VideoAdsManager::onAdRewarded().Add(Delegate<>::Of(this, &PopupRewardController::OnAdRewarded));
}

void PopupRewardController::OnDisable() {
  VideoAdsManager::onAdRewarded().Remove(Delegate<>::Of(this, &PopupRewardController::OnAdRewarded));
}

void PopupRewardController::Show(int quantity, const std::string& icon, const std::string& name,
                                 const std::string& title, const std::string& btnOkayText, bool showDoubleReward,
                                 bool hideOnOkay) {
  // Finishing an old hide also runs its clean-up, which empties the callback fields. This is why
  // callers set their callbacks after Show and not before.
  FinishRunningHide();
  // A video started in an earlier showing must not double this reward.
  awaitingDouble_ = false;
  RegisterBackKey(&PopupRewardController::OnCloseClicked);
  PopupBaseController::Show(true);
  txtOkay->SetText(btnOkayText);
  txtTitle->SetText(title);
  hideOnClickOkay = hideOnOkay;
  txtDescription->SetText(RewardText::Description(quantity, name));
  imgIcon->SetSprite(icon);
  bool tutorialDone = DataManager::Instance().tutorialStage == TutorialStage::Done;
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  btnDoubleReward->gameObject().SetActive(showDoubleReward && tutorialDone);
  btnDoubleReward->SetInteractable(ads && ads->IsRewardedVideoReady());
  btnOkay->gameObject().SetActive(!showDoubleReward);
}

void PopupRewardController::Show(int quantity, ItemType itemType, bool showDoubleReward) {
  RewardText::Look look = RewardText::Of(itemType);
  Show(quantity, look.icon, look.name, RewardText::kTitle, RewardText::kOkay, showDoubleReward, true);
}

void PopupRewardController::Show(int quantity, StoneType stoneType, bool showDoubleReward) {
  RewardText::Look look = RewardText::Of(stoneType);
  Show(quantity, look.icon, look.name, RewardText::kTitle, RewardText::kOkay, showDoubleReward, true);
}

void PopupRewardController::OnOkayClicked() {
  Handle<PopupRewardController> self(this);
  if (Callback okay = onOkayClicked) okay();  // a copy: it may fill the popup again
  // The callback may have destroyed the popup, hence the handle. The flag is read after the
  // callback, so one that calls Show again decides with its new hideOnOkay value whether the popup
  // stays.
  if (!self || !hideOnClickOkay) return;
  CloseThen(nullptr, true);
}

void PopupRewardController::OnCloseClicked() { OnOkayClicked(); }

// Closing this way drops onPopupRewardClosed without running it; only onFinished runs.
void PopupRewardController::Hide(Callback onFinished) { CloseThen(std::move(onFinished), false); }

// The callbacks are forgotten before any runs, so one that shows the popup again keeps the
// callbacks its caller sets next.
void PopupRewardController::CloseThen(Callback onFinished, bool runClosed) {
  RemoveBackKey(&PopupRewardController::OnCloseClicked);
  // While a hide is running, a second call ends here and its onFinished is not run.
  if (isHiding) return;
  Handle<PopupRewardController> self(this);
  // The qualified call reaches the base hide; a plain Hide would come back to the override above
  // and loop.
  PopupBaseController::Hide([self, onFinished = std::move(onFinished), runClosed] {
    Callback closed;
    if (self) {
      closed = std::exchange(self->onPopupRewardClosed, nullptr);
      self->onDoubleReward = nullptr;
      self->onOkayClicked = nullptr;
    }
    // Runs even if the popup is gone by now, while the closed callback is lost with the popup that
    // held it.
    if (onFinished) onFinished();
    if (runClosed && closed) closed();
  });
}

void PopupRewardController::OnDoubleClicked() {
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  if (!ads || !ads->IsRewardedVideoReady()) return;
  engine().Service<PopupPorts>().mask->ShowBlockInteractionMask();
  maskShown_ = true;
  // Set before the video starts, so a reward that arrives at once is still recognised.
  awaitingDouble_ = true;
  ads->ShowRewardedVideo();
  // A video closed without a reward would leave the mask up and the popup waiting.
  StartRoutine(C_ClearMaskAfterVideo(showSerial()));
}

// The first frame gives the video time to come on screen, else the wait could end before it began.
// If the reward has been paid meanwhile, the last two steps change nothing. A different serial
// means the popup has been shown again, and its flags then belong to that showing.
Routine PopupRewardController::C_ClearMaskAfterVideo(uint64_t serial) {
  co_await NextFrame{};
  co_await WaitWhile([] {
    VideoAdsManager* ads = VideoAdsManager::instance();
    return ads && ads->IsRewardedVideoOnScreen();
  });
  // The reward, when there is one, is handed over in the frame the video closes.
  co_await NextFrame{};
  if (showSerial() != serial) co_return;
  awaitingDouble_ = false;
  HideMask();
}

void PopupRewardController::HideMask() {
  // Both the reward and the routine call this; the flag makes one hide answer one show, so a mask
  // raised by someone else stays up.
  if (!maskShown_) return;
  maskShown_ = false;
  engine().Service<PopupPorts>().mask->HideBlockInteractionMask();
}

void PopupRewardController::OnAdRewarded() {
  if (!awaitingDouble_) return;
  // Cleared before the callback runs, so a second reward event cannot pay twice.
  awaitingDouble_ = false;
  HideMask();
  // Blocks another press during the 0.3 seconds before the popup closes.
  btnDoubleReward->SetInteractable(false);
  if (Callback twice = onDoubleReward) twice();
  Handle<PopupRewardController> self(this);
  ComponentExtensions::Invoke(
      *this,
      [self] {
        if (self) self->CloseThen(nullptr, true);
      },
      kHideAfterDoubleSeconds);
}

}  // namespace fz
