/*
 * Sells an early refill of the machine for gold, diamonds or a watched video. Show clears the paid
 * mark, checks for a new day and lets Refresh lay out prices and buttons; a tap then goes through
 * guard, payment, ApplyReset and HideAfterReset. All payments share paid_, which keeps further
 * taps in the same showing from paying again. At the day's video limit a countdown routine runs
 * instead and calls Refresh after midnight, so Refresh and the routine can each start or stop the
 * other.
 */
#include "game/machine/PopupResetMachine.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/core/ApplicationManager.h"
#include "game/creatures/CreaturePorts.h"
#include "game/data/DataManager.h"
#include "game/machine/MachineCatalog.h"
#include "game/machine/MachineResetRules.h"
#include "game/machine/PSGameManager.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/ClockController.h"
#include "game/ui/Constraints.h"
#include "game/ui/CountdownText.h"
#include "game/ui/PopupNoticeController.h"

namespace fz {

namespace {
const CMPlayScreenConfiguration& Config() {
  PSGameManager* gm = PSGameManager::Instance();
  return gm ? gm->config() : MachineCatalog::playScreenConfiguration();
}

bool InTutorialReset() { return DataManager::Instance().tutorialStage == TutorialStage::RefreshMachine; }

// Null is skipped and SetActive is called only on a real change; the two overloads below pass on a
// widget's object, or null.
void ShowIf(GameObject* obj, bool shown) {
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}
void ShowIf(Button* b, bool shown) { ShowIf(b ? &b->gameObject() : nullptr, shown); }
void ShowIf(Text* t, bool shown) { ShowIf(t ? &t->gameObject() : nullptr, shown); }
}  // namespace

void PopupResetMachine::BindWidgets(WidgetBinder& b) {
  b.Bind(txtGold, "txtGold");
  b.Bind(txtDiamond, "txtDiamond");
  b.Bind(btnGold, "btnGold");
  b.Bind(btnDiamond, "btnDiamond");
  b.Bind(btnFree, "btnFree");
  b.Bind(btnVideo, "btnVideo");
  b.Bind(btnClose, "btnClose");
  b.Bind(txtVideoLeft, "txtVideoLeft");
  b.Bind(btnVideoCountdownContainer, "btnVideoCountdownContainer");
  b.Bind(txtVideoCountdown, "txtVideoCountdown");
  GameObject* clock = nullptr;
  if (b.Bind(clock, "clockController")) {
    clockController = clock->GetComponent<ClockController>();
    if (!clockController) clockController = clock->AddComponent<ClockController>();
  }
}

void PopupResetMachine::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  SoundOnTouchDown::AddToButtons(gameObject());
  // The listeners hold a handle instead of a bare this, so a click that arrives after the popup is
  // destroyed does nothing.
  Handle<PopupResetMachine> self(this);
  auto on = [self](void (PopupResetMachine::*fn)()) {
    return [self, fn] {
      if (self) (self.get()->*fn)();
    };
  };
  btnGold->onClick.AddListener(on(&PopupResetMachine::OnResetGoldClick));
  btnDiamond->onClick.AddListener(on(&PopupResetMachine::OnResetDiamondClick));
  btnVideo->onClick.AddListener(on(&PopupResetMachine::OnResetVideoClick));
  btnFree->onClick.AddListener(on(&PopupResetMachine::OnResetFreeClick));
  btnClose->onClick.AddListener(on(&PopupResetMachine::OnCloseClicked));
  gameObject().SetActive(false);
}

// Runs however the object gets switched off, not just through the close button, so no countdown
// keeps ticking on hidden texts.
void PopupResetMachine::OnDisable() { StopVideoCountdown(); }

void PopupResetMachine::Show() {
  RegisterBackKey(&PopupResetMachine::OnCloseClicked);
  PopupBaseController::Show(true);
  // A new showing may be paid again. The day check comes before Refresh because the price and the
  // videos left are worked out from the daily counts.
  paid_ = false;
  DataManager::Instance().CheckForNewDayResetMachine();
  Refresh();
}

int PopupResetMachine::GetResetMachineGold() const {
  return MachineResetRules::GoldPrice(Config().resetClawMachineGoldPrices, DataManager::Instance().countResetMachineByGold);
}

void PopupResetMachine::Refresh() {
  DataManager& data = DataManager::Instance();
  const CMPlayScreenConfiguration& config = Config();
  const int gold = GetResetMachineGold();
  const int diamond = config.resetClawMachineDiamondPrice;
  txtGold->SetText(std::to_string(gold));
  txtGold->SetColor(Constraints::PriceColor(data.Gold(), gold));
  txtDiamond->SetText(std::to_string(diamond));
  txtDiamond->SetColor(Constraints::PriceColor(data.Diamond(), diamond));

  // Everything that depends on the state is hidden first and the countdown stopped, so each branch
  // below only has to show what it needs.
  ShowIf(btnGold, false);
  ShowIf(btnFree, false);
  ShowIf(btnVideo, false);
  ShowIf(btnVideoCountdownContainer, false);
  ShowIf(txtVideoLeft, false);
  StopVideoCountdown();
  if (InTutorialReset()) {
    ShowIf(btnFree, true);
    return;
  }
  const int left = MachineResetRules::VideosLeft(config.maxResetVideoPerDay, data.countResetMachineByVideo);
  txtVideoLeft->SetText(MachineResetRules::TodayText(left, config.maxResetVideoPerDay));
  ShowIf(txtVideoLeft, true);
  ShowIf(btnGold, true);
  if (left == 0) {
    ShowIf(btnVideoCountdownContainer, true);
    StartVideoCountdown();
  } else {
    ShowIf(btnVideo, true);
  }
}

// Static and free of popup state, so the video's callback can call it after the popup is gone.
void PopupResetMachine::ApplyReset() {
  DataManager& data = DataManager::Instance();
  data.resetTime = DataManager::Context().Now();
  data.missionData->AddValueToMission(MissionType::ResetMachine, 1);
}

// The hide callback captures the engine rather than the popup, so it does not depend on the popup
// still existing when it runs.
void PopupResetMachine::HideAfterReset() {
  Engine* e = &engine();
  RemoveBackKey(&PopupResetMachine::OnCloseClicked);
  Hide([e] { e->Service<CreaturePorts>().hud->RefreshTopBar(true); });
}

void PopupResetMachine::OnResetGoldClick() {
  if (!isOpen() || paid_) return;
  DataManager& data = DataManager::Instance();
  // The tutorial's reset costs 0, so the check below passes even with no gold, yet it still counts
  // as a gold reset.
  const int price = InTutorialReset() ? 0 : GetResetMachineGold();
  if (data.Gold() < price) {
    OpenShopFor(true, price, data.Gold());
    return;
  }
  paid_ = true;
  // A negative stored count is treated as 0, so -2 becomes 1 after this reset. The price was read
  // before the count moved; the other way round this reset would be charged at the next step.
  data.countResetMachineByGold = std::max(data.countResetMachineByGold, 0) + 1;
  data.SetGold(data.Gold() - price);
  ApplyReset();
  HideAfterReset();
}

void PopupResetMachine::OnResetDiamondClick() {
  if (!isOpen() || paid_) return;
  DataManager& data = DataManager::Instance();
  // A negative configured price is taken as 0, so a reset cannot add diamonds.
  const int price = std::max(Config().resetClawMachineDiamondPrice, 0);
  if (data.Diamond() < price) {
    OpenShopFor(false, price, data.Diamond());
    return;
  }
  paid_ = true;
  data.SetDiamond(data.Diamond() - price);
  ApplyReset();
  HideAfterReset();
}

void PopupResetMachine::OnResetVideoClick() {
  if (!isOpen() || paid_) return;
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  if (!ads || !ads->IsRewardedVideoReady()) {
    if (auto* notice = PopupNoticeController::instance(engine()))
      notice->Show("No video yet", "No video is ready right now. Try again in a moment.", "OK");
    return;
  }
  Handle<PopupResetMachine> self(this);
  // The serial marks this showing: the popup can be closed and opened again while the video plays,
  // and then the callback must not close the new showing.
  const uint64_t showing = showSerial();
  auto counted = std::make_shared<bool>(false);
  ads->ShowRewardedVideo([self, showing, counted] {
    // A second report of the same video would otherwise count and refill twice.
    if (*counted) return;
    *counted = true;
    DataManager& data = DataManager::Instance();
    data.countResetMachineByVideo = std::max(data.countResetMachineByVideo, 0) + 1;
    ApplyReset();
    // Closed (or shown again) meanwhile: the machine still refills, nothing opens or closes.
    if (!self || self->showSerial() != showing || !self->isOpen() || self->paid_) return;
    self->paid_ = true;
    self->HideAfterReset();
  });
}

void PopupResetMachine::OnResetFreeClick() {
  if (!isOpen() || paid_) return;
  if (onFreeClicked) {
    // The hook is copied before the call, since it may replace or clear onFreeClicked while it
    // runs, which would destroy the function being executed.
    auto hook = onFreeClicked;
    hook();
    return;
  }
  OnResetGoldClick();
}

void PopupResetMachine::OnCloseClicked() {
  RemoveBackKey(&PopupResetMachine::OnCloseClicked);
  StopVideoCountdown();
  Hide();
}

void PopupResetMachine::OpenShopFor(bool gold, int price, int have) {
  Handle<PopupResetMachine> self(this);
  auto again = [self] {
    if (self && self->isOpen()) self->Refresh();
  };
  ApplicationManager* app = ApplicationManager::ins();
  const bool opened = app && (gold ? app->OpenShopGold(again) : app->OpenShopGem(again));
  if (opened) return;
  const char* what = gold ? "gold" : "diamonds";
  const char* instead = gold ? "Grab more coins, or watch a video for a free refill." : "Pay with gold or a video instead.";
  if (auto* notice = PopupNoticeController::instance(engine()))
    notice->Show(gold ? "Not enough gold" : "Not enough diamonds",
                 fmt::format("This refill costs {} {} and you have {}. {}", price, what, have, instead),
                 "OK");
}

void PopupResetMachine::StartVideoCountdown() {
  StopVideoCountdown();
  countdown_ = StartRoutine(C_VideoCountdown());
}

void PopupResetMachine::StopVideoCountdown() { StopRoutine(countdown_); }

Routine PopupResetMachine::C_VideoCountdown() {
  // The target midnight is fixed at the start; taken anew on every tick it would move on to the
  // following day and the loop would not end.
  const DateTime target = MachineResetRules::NextMidnight(DataManager::Context().Now());
  auto left = [target] { return target.SecondsSince(DataManager::Context().Now()); };
  txtVideoCountdown->SetText(CountdownText::Format(std::max<int64_t>(left(), 0)));
  while (left() > 0) {
    co_await Wait(kCountdownTickSeconds);
    if (clockController) clockController->Tick();
    txtVideoCountdown->SetText(CountdownText::Format(std::max<int64_t>(left(), 0)));
  }
  // Waiting one frame keeps the lines below out of the StartRoutine call even when the time is
  // already up, so the handle has been stored before it is cleared.
  co_await NextFrame{};
  countdown_ = RoutineHandle{};  // this one ends here; the layout may start the next
  DataManager::Instance().CheckForNewDayResetMachine();
  Refresh();
}

}  // namespace fz
