/*
 * Walks through a fixed table of popup steps, one at a time. C_Open opens a step, the popup's
 * callback reaches OnClosed, and OnClosed schedules the next C_Open until next_ wraps to 0. The
 * opening_ flag is shared by Start, OpenNext, OnClosed and C_Open, and keeps the button from
 * starting a second opening while one is pending. The gift step is polled, since it gives no
 * callback.
 */
#include "game/ui/PopupDemoController.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/DataManager.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupNoticeWithPriceController.h"
#include "game/ui/PopupRewardController.h"
#include "game/ui/PopupRewardSpecialController.h"
#include "game/ui/PopupTipController.h"

namespace fz {

namespace {
using Demo = PopupDemoController;

// These helpers need the shared popups to exist; PopupDemoScene::Build sets them up ahead of the
// gallery.
PopupNoticeController& Notice(Demo& d) { return *PopupNoticeController::instance(d.engine()); }
PopupNoticeWithPriceController& Price(Demo& d) { return *PopupNoticeWithPriceController::instance(d.engine()); }
PopupRewardController& Reward(Demo& d) { return *PopupRewardController::Instance(d.engine()); }
}  // namespace

// The table is built once per run and its entries capture nothing: each gets the current gallery
// as an argument, so a later gallery can use the same table.
const std::vector<Demo::Step>& PopupDemoController::Steps() {
  // Every callback goes through Closed/Noted, which hold the gallery by handle: the popups
  // outlive the gallery's scene.
  static const std::vector<Step> steps = {
      {"Message", false,
       [](Demo& d) {
         Notice(d).Show("Notice", "The claw machine is being refilled. Come back in a little while!", "OK",
                        d.Closed("Message: OK"));
       }},
      {"Dialog", false,
       [](Demo& d) {
         Notice(d).Show("Reset machine", "Reset the claw machine now? Every prize in it is replaced.", "Yes", "No",
                        d.Closed("Dialog: Yes"), d.Closed("Dialog: No"));
       }},
      {"Dialog with a video", true,
       [](Demo& d) {
         PopupNoticeController& n = Notice(d);
         // Asked before Show, which makes the same check to choose its button. Without a ready
         // video the dialog offers a plain OK, and that must not count as a video reward.
         bool video = d.videoReady();
         n.Show("Free refill", "Watch a short video to refill the claw machine for free?", "Watch", "Later",
                d.Closed(video ? "Video dialog: watched" : "Video dialog: OK", video), d.Closed("Video dialog: Later"),
                true);
       }},
      {"A price you can pay", false,
       [](Demo& d) {
         // The 20 gold is covered, because Awake raises the player to at least 100.
         Price(d).Show("Unlock the second slot for your creatures?", 20, Currency::Gold, d.Closed("Price: paid"),
                       d.Closed("Price: cancelled"));
       }},
      {"A price you cannot pay", false,
       [](Demo& d) {
         Price(d).Show("Unlock the third slot for your creatures?", 50, Currency::Diamond,
                       d.Closed("Dear price: paid"), d.Closed("Dear price: cancelled"));
       }},
      {"Heal with a video", true,
       [](Demo& d) {
         Price(d).ShowWithCountdownAndVideo("Valentine is resting. Watch a video to heal it now?", 25 * 60,
                                            d.Closed("Heal: watched", true), d.Closed("Heal: cancelled"));
       }},
      {"Reward with a double", true,
       [](Demo& d) {
         PopupRewardController& r = Reward(d);
         r.Show(120, ItemType::Gold);
         // Noted rather than Closed: doubling is an event inside the step. Closed here would
         // schedule the next step once now and again when the popup closes.
         r.onDoubleReward = d.Noted("Reward: doubled", true);
         r.onPopupRewardClosed = d.Closed("Reward: closed");
       }},
      {"Reward", false,
       [](Demo& d) {
         PopupRewardController& r = Reward(d);
         r.Show(3, StoneType::Fire, false);
         r.onOkayClicked = d.Noted("Stones: OKAY");
         r.onPopupRewardClosed = d.Closed("Stones: closed");
       }},
      {"Gift", false,
       [](Demo& d) {
         PopupRewardSpecialController::Instance(d.engine())->Show(5, ItemType::Diamond);
         d.StartRoutine(d.C_WaitForGift());
       }},
      {"Tip", false,
       [](Demo& d) {
         auto& tip = *PopupTipController::Instance(d.engine());
         tip.Show("Drag the claw to aim it, then press GRAB. Eggs hatch into new fuzzlets!");
         tip.onDontShowAgainClicked = d.Noted("Tip: don't show again");
         tip.onClosed = d.Closed("Tip: closed");
       }},
  };
  return steps;
}

// Both this and Noted count the video before recording the event, and do nothing once the gallery
// is gone.
std::function<void()> PopupDemoController::Closed(std::string event, bool video) {
  return [self = Handle<Demo>(this), event = std::move(event), video] {
    if (!self) return;
    if (video) ++self->videoRewards_;
    self->OnClosed(event);
  };
}

std::function<void()> PopupDemoController::Noted(std::string event, bool video) {
  return [self = Handle<Demo>(this), event = std::move(event), video] {
    if (!self) return;
    if (video) ++self->videoRewards_;
    self->Note(event);
  };
}

bool PopupDemoController::videoReady() const {
  VideoAdsManager* ads = VideoAdsManager::instance();
  return ads && ads->IsRewardedVideoReady();
}

// The gift popup has no callbacks: its callers wait for it to go.
Routine PopupDemoController::C_WaitForGift() {
  // One frame passes before the first look at the popup. The wait also ends if the popup no longer
  // exists, so the gallery cannot hang on it.
  co_await NextFrame{};
  co_await WaitWhile([this] {
    auto* gift = PopupRewardSpecialController::Instance(engine());
    return gift && gift->gameObject().activeSelf();
  });
  OnClosed("Gift: closed");
}

void PopupDemoController::BindWidgets(WidgetBinder& b) {
  b.Bind(txtStep, "txtStep");
  b.Bind(txtLast, "txtLast");
  b.Bind(btnNext, "btnNext");
  b.Bind(txtNext, "txtNext");
}

void PopupDemoController::Awake() {
  DataManager& data = DataManager::Instance();
  // Lifts the balance without lowering it: 30 gold becomes 100, 250 stays 250.
  data.SetGold(std::max(data.Gold(), 100));
  data.tutorialStage = TutorialStage::Done;
  btnNext->onClick.AddListener([this] { OpenNext(); });
  ShowStep();
}

void PopupDemoController::Start() {
  // Set for the half second before the first popup, so a press on the button in that time does not
  // open one as well.
  opening_ = true;
  StartRoutine(C_Open(0, 0.5f));
}

// A popup in its hide animation still counts as open, since it stays active until the hide ends;
// one that does not exist counts as closed.
bool PopupDemoController::AnyPopupOpen() const {
  Engine& e = engine();
  auto open = [](const Component* c) { return c && c->gameObject().activeSelf(); };
  return open(PopupNoticeController::instance(e)) || open(PopupNoticeWithPriceController::instance(e)) ||
         open(PopupRewardController::Instance(e)) || open(PopupRewardSpecialController::Instance(e)) ||
         open(PopupTipController::Instance(e));
}

void PopupDemoController::OpenNext() {
  if (opening_ || AnyPopupOpen()) return;
  opening_ = true;
  StartRoutine(C_Open(next_, 0));
}

Routine PopupDemoController::C_Open(size_t index, float delay) {
  if (delay > 0) co_await Wait(delay);
  const Step& step = Steps()[index];
  if (step.wantsVideo) {
    // A ready video lets the step open at once. After 8 seconds it opens anyway, in whatever form
    // the popup has without a video.
    double until = time().time() + kVideoPatience;
    co_await WaitUntil([this, until] { return videoReady() || time().time() >= until; });
  }
  // All three are updated before step.open, because a popup may call back from inside it: OnClosed
  // reads next_ and sets opening_, and clearing the flag afterwards would undo that. With ten
  // steps, index 9 gives (9 + 1) % 10 = 0, the end of a round.
  next_ = (index + 1) % Steps().size();
  ++shown_;
  opening_ = false;
  step.open(*this);
  // Comes after the open, so that on the last step ShowStep sees an active popup and names the
  // step instead of reporting the round as finished.
  ShowStep();
}

void PopupDemoController::Note(const std::string& event) {
  // Nothing clears the list between rounds, so State reports the events of every round so far.
  events_.push_back(event);
  txtLast->SetText(event);
}

void PopupDemoController::OnClosed(const std::string& event) {
  Note(event);
  ShowStep();
  if (next_ == 0) return;  // the whole round was shown; "Again" starts it over
  // Blocks the button during the pause; C_Open clears it when the step opens.
  opening_ = true;
  StartRoutine(C_Open(next_, kPause));
}

void PopupDemoController::ShowStep() {
  size_t total = Steps().size();
  if (shown_ == 0) {
    txtStep->SetText("Opening the first popup...");
  } else if (next_ == 0 && !AnyPopupOpen()) {
    txtStep->SetText(fmt::format("All {} popups shown", total));
  } else {
    // next_ is already one ahead, so this steps back. Adding total first keeps the unsigned value
    // from wrapping: 3 gives 12 % 10 = 2, shown as "3 / 10", and 0 gives 9, shown as "10 / 10".
    size_t current = (next_ + total - 1) % total;
    txtStep->SetText(fmt::format("{} / {}: {}", current + 1, total, Steps()[current].name));
  }
  txtNext->SetText(next_ == 0 && shown_ > 0 ? "Again" : "Next");
}

nlohmann::json PopupDemoController::State() const {
  size_t total = Steps().size();
  size_t current = (next_ + total - 1) % total;
  // Before the first popup the formula would point at the last step, so shown_ decides and the
  // step is 0 with an empty name.
  return {{"step", shown_ == 0 ? 0 : current + 1},
          {"name", shown_ == 0 ? "" : Steps()[current].name},
          {"shown", shown_},
          {"events", events_},
          {"videoRewards", videoRewards_}};
}

}  // namespace fz
