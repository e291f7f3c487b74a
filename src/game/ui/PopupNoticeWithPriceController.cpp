/*
 * Fills the shared price dialog and takes it from opening to the one callback that ends it. Show
 * stores the price, the currency and the three callbacks, opens the popup and then starts or stops
 * the countdown. The cancel button, the back key and the end of the countdown meet in
 * onButtonCancelClick, while a paid press and a watched video have handlers of their own. Those
 * ways out share CloseThen, which runs the chosen callback after the hide. A press without enough
 * money leaves this path and opens a shop over the dialog.
 */
#include "game/ui/PopupNoticeWithPriceController.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/ApplicationManager.h"
#include "game/data/DataManager.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/ButtonRow.h"
#include "game/ui/ClockController.h"
#include "game/ui/Constraints.h"
#include "game/ui/CountdownText.h"
#include "platform/Clock.h"
#include "platform/PlatformServices.h"

namespace fz {

bool PopupNoticeWithPriceController::isShowing(Engine& engine) {
  PopupNoticeWithPriceController* p = instance(engine);
  return p && p->gameObject().activeInHierarchy();
}

void PopupNoticeWithPriceController::BindWidgets(WidgetBinder& b) {
  canvas = gameObject().GetComponent<Canvas>();
  b.Bind(txtMessage, "txtMessage");
  b.Bind(btnSubmit, "btnSubmit");
  b.Bind(txtPrice, "txtPrice");
  b.Bind(imgCurrency, "imgCurrency");
  b.Bind(btnVideo, "btnVideo");
  b.Bind(txtVideoTitle, "txtVideoTitle");
  b.Bind(countdownContainer, "countdownContainer");
  GameObject* clock = nullptr;
  // The layout names a plain object here; the ClockController is added when the object does not
  // carry one, because C_CountDown calls Tick() on it without a null test.
  if (b.Bind(clock, "clockController")) {
    clockController = clock->GetComponent<ClockController>();
    if (!clockController) clockController = clock->AddComponent<ClockController>();
  }
  b.Bind(txtCountdown, "txtCountdown");
}

void PopupNoticeWithPriceController::Awake() {
  // A copy that Register turns away stops here and gets no click listeners.
  if (!Register(this)) return;
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  btnSubmit->onClick.AddListener([this] { onButtonOkClick(); });
  btnVideo->onClick.AddListener([this] { OnButtonVideoClick(); });
  WidgetBinder extra(gameObject(), "PopupNoticeWithPriceController");
  Button* close = nullptr;
  if (extra.BindOptional(close, "btnCancel")) close->onClick.AddListener([this] { onButtonCancelClick(); });
}

void PopupNoticeWithPriceController::Show(const std::string& message, int newPrice, Currency newCurrency,
                                          Callback submit, Callback cancel, bool showVideo,
                                          const std::string& btnVideoTitle, Callback videoWatched,
                                          bool showCountdown, double timeLeft) {
  // Ends a hide that is still running before new contents and callbacks go in; CloseThen ignores
  // presses while isHiding is set.
  FinishRunningHide();
  RegisterBackKey(&PopupNoticeWithPriceController::onButtonCancelClick);
  currency = newCurrency;
  price = newPrice;
  // A price of 0 hides the button, which is how ShowWithCountdownAndVideo gets a dialog without a
  // price.
  btnSubmit->gameObject().SetActive(price > 0);
  txtMessage->SetText(message);
  txtPrice->SetText(std::to_string(price));
  // Reads the currency and price fields, so both must be set before this call.
  RefreshPriceColor();
  btnVideo->gameObject().SetActive(showVideo);
  txtVideoTitle->SetText(btnVideoTitle);
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  // Visible and pressable are separate: with showVideo set but no video ready, the button shows
  // and takes no press. Readiness is read once per Show.
  btnVideo->SetInteractable(ads && ads->IsRewardedVideoReady());
  countdownContainer->SetActive(showCountdown);
  ButtonRow::Arrange(*btnSubmit->transform().parent(), kButtonGap);
  onSubmit = std::move(submit);
  onCancel = std::move(cancel);
  onVideoWatched = std::move(videoWatched);
  if (canvas) canvas->SetOverrideSorting(true);
  PopupBaseController::Show(true);
  // Without the stop, a countdown left from an earlier Show could reach its end and cancel this
  // dialog.
  if (showCountdown) StartCountDown(timeLeft);
  else StopCountDown();
}

void PopupNoticeWithPriceController::Show(const std::string& message, int newPrice, Currency newCurrency,
                                          Callback submit, Callback cancel) {
  Show(message, newPrice, newCurrency, std::move(submit), std::move(cancel), false, kFreeTitle, nullptr, false, 0);
}

void PopupNoticeWithPriceController::ShowWithCountdownAndVideo(const std::string& message, double timeLeft,
                                                               Callback videoWatched, Callback cancel) {
  Show(message, 0, Currency::Gold, nullptr, std::move(cancel), true, kWatchTitle, std::move(videoWatched), true,
       timeLeft);
}

// Reads the amount afresh on each call, so money bought in the shop counts at the next press.
int64_t PopupNoticeWithPriceController::Held() const {
  const DataManager& data = DataManager::Instance();
  return currency == Currency::Gold ? data.Gold() : data.Diamond();
}

void PopupNoticeWithPriceController::RefreshPriceColor() {
  imgCurrency->SetSprite(currency == Currency::Gold ? sprGold : sprDiamond);
  txtPrice->SetColor(Constraints::PriceColor(Held(), price));
}

// The reference lets std::exchange empty the caller's field before the hide begins, so the
// callback runs at most once and a later Show can fill the field freely. During a running hide the
// call returns early and leaves the field as it is. An empty callback just closes the dialog.
void PopupNoticeWithPriceController::CloseThen(Callback& callback) {
  RemoveBackKey(&PopupNoticeWithPriceController::onButtonCancelClick);
  if (isHiding) return;
  Hide([cb = std::exchange(callback, nullptr)] {
    if (cb) cb();
  });
}

void PopupNoticeWithPriceController::onButtonOkClick() {
  // The test is strict: at a price of 50, holding 50 goes on to CloseThen and holding 49 opens the
  // shop.
  if (Held() < price) {
    ApplicationManager* app = ApplicationManager::instance(engine());
    if (!app) return;
    // The shop may call back after this popup is gone, so the handle is tested before the colour
    // is refreshed.
    Handle<PopupNoticeWithPriceController> self(this);
    auto refresh = [self] {
      if (self) self->RefreshPriceColor();
    };
    if (currency == Currency::Gold) app->OpenShopGold(refresh);
    else app->OpenShopGem(refresh);
    return;
  }
  CloseThen(onSubmit);
}

void PopupNoticeWithPriceController::OnButtonVideoClick() {
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  if (!ads) return;
  Handle<PopupNoticeWithPriceController> self(this);
  // The reward can arrive much later. If the dialog has been shown again by then, or is no longer
  // open, the reward is dropped, so it cannot run the callback of another showing.
  uint64_t serial = showSerial();
  ads->ShowRewardedVideo([self, serial] {
    if (self && self->showSerial() == serial && self->isOpen()) self->CloseThen(self->onVideoWatched);
  });
}

void PopupNoticeWithPriceController::onButtonCancelClick() { CloseThen(onCancel); }

void PopupNoticeWithPriceController::StartCountDown(double timeLeft) {
  // Keeps at most one countdown alive, since countdown_ holds only the latest one.
  StopCountDown();
  countdown_ = StartRoutine(C_CountDown(timeLeft));
}

void PopupNoticeWithPriceController::StopCountDown() { countdown_.Stop(); }

// Fixes the end time once and works out the remaining seconds from the clock after each wait, so
// late waits do not add up. The start is rounded up: a timeLeft of 9.2 sets the end 10 seconds
// ahead. With 0 or less, the dialog still stays for the first one-second wait before it cancels.
Routine PopupNoticeWithPriceController::C_CountDown(double timeLeft) {
  const Clock& clock = engine().Service<PlatformServices>().clock();
  DateTime destination = clock.Now().AddSeconds(std::ceil(timeLeft));
  txtCountdown->SetText(CountdownText::Format(destination.SecondsSince(clock.Now())));
  while (true) {
    co_await Wait(1);
    clockController->Tick();
    int64_t left = destination.SecondsSince(clock.Now());
    if (left > 0) {
      txtCountdown->SetText(CountdownText::Format(left));
      continue;
    }
    // The remaining time may already be below zero, so 0 is written outright; the extra frame lets
    // it be seen before the dialog closes.
    txtCountdown->SetText(CountdownText::Format(0));
    co_await NextFrame{};
    onButtonCancelClick();
    co_return;
  }
}

}  // namespace fz
