// The machine reset: the price ladder and its limits, the automatic refill and its timer
// ladder, and the reset popup on the real play screen (gold, diamonds, video, the tutorial's
// free reset, the daily limit with its countdown, money short, one payment per showing).
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Button.h"
#include "game/machine/MachineResetRules.h"
#include "game/machine/PlayScreenRig.h"
#include "game/machine/PopupResetMachine.h"
#include "game/ui/Constraints.h"
#include "game/ui/PopupNoticeController.h"
#include "support/FakeVideoAdsService.h"

namespace fz {
namespace {

using test::PlayScreenRig;
const std::vector<int> kLadder{100, 110, 120, 130, 140, 150, 200, 220, 250, 300, 500, 1000};

TEST(MachineResetRules, GoldPricesFollowTheLadderThenMultiplesOfItsLastEntry) {
  struct Case {
    std::vector<int> ladder;
    int count;
    int price;
  };
  const Case cases[] = {
      {kLadder, 0, 100},  {kLadder, 1, 110},     {kLadder, 11, 1000}, {kLadder, 12, 1000},
      {kLadder, 13, 2000}, {kLadder, 14, 3000},  {kLadder, -4, 100},  // a damaged counter counts as 0
      {kLadder, INT_MAX, INT_MAX},                                     // no overflow
      {{0}, 0, 1},        {{-50}, 3, 1},         {{}, 5, 1},          // at least 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(MachineResetRules::GoldPrice(c.ladder, c.count), c.price);
  }
  EXPECT_EQ(MachineResetRules::VideosLeft(5, 2), 3);
  EXPECT_EQ(MachineResetRules::VideosLeft(5, 9), 0);   // never negative
  EXPECT_EQ(MachineResetRules::VideosLeft(5, -3), 5);  // a damaged counter counts as 0
  EXPECT_EQ(MachineResetRules::TodayText(0, 5), "Today: 0/5");
  EXPECT_EQ(MachineResetRules::NextMidnight(DateTime::FromCivil(2026, 5, 2, 23, 59, 59)), DateTime::FromCivil(2026, 5, 3));
}

TEST(MachineResetRules, RefillsBeyondTheTimerLadderWaitItsLastEntry) {
  CMPlayScreenConfiguration config;
  config.resetTimerList = {60, 120, 300};
  EXPECT_EQ(config.ResetTimerAt(0), 60);
  EXPECT_EQ(config.ResetTimerAt(2), 300);
  EXPECT_EQ(config.ResetTimerAt(3), 300);
  EXPECT_EQ(config.ResetTimerAt(500), 300);
}

// The play screen with the real machine, after the tutorial.
class ResetRig : public PlayScreenRig {
 public:
  void OpenReal(double settle = 3) {
    Open(3, true);
    Tick(settle);
  }
  // Game time and both clocks move on together.
  // (the clocks move in whole seconds, each before its second of frames)
  void Tick(double seconds) {
    int whole = static_cast<int>(seconds);
    for (int i = 0; i < whole; ++i) {
      Clock(1);
      Seconds(1);
    }
    Seconds(seconds - whole);
  }
  PopupResetMachine* Popup() {
    GameObject* o = engine.Find("PopupResetMachine");
    return o ? o->GetComponent<PopupResetMachine>() : nullptr;
  }
  void OpenPopup() {
    Click(&hud->ButtonOf(PlayScreenMainUIController::Popup::Reset)->gameObject());
    Frames(30);
    ASSERT_NE(Popup(), nullptr);
  }
  int prizes() { return manager->machine().prizeCount(); }
  // Today's missions hold a machine reset mission (drawn missions may not).
  void GiveResetMission() {
    auto m = std::make_shared<MissionDetail>();
    m->type = MissionType::ResetMachine;
    m->valueTarget = 3;
    data().missionData->missions = {m};
    data().missionData->timeReset = now.Now().Date().AddDays(1);
  }
  int missionProgress(MissionType type) {
    for (auto& m : data().missionData->missions)
      if (m->type == type) return m->currentValue;
    return -1;
  }
};

TEST(MachineReset, APaidGoldResetRefillsWithinASecondAndCountsAnAutomaticRefill) {
  ResetRig rig;
  rig.data().SetGold(500);
  rig.data().countResetClawMachine = 2;
  rig.data().resetTime = rig.now.Now().AddSeconds(600);
  rig.GiveResetMission();
  rig.OpenReal();
  EXPECT_EQ(rig.prizes(), 0);  // the timer had not run out: nothing came in
  EXPECT_EQ(rig.hud->animResetMachine->currentStateName(), "Highlight");
  rig.OpenPopup();
  PopupResetMachine* popup = rig.Popup();
  EXPECT_EQ(popup->txtGold->text(), "100");
  EXPECT_EQ(popup->txtVideoLeft->text(), "Today: 5/5");
  rig.Click(&popup->btnGold->gameObject());
  EXPECT_EQ(rig.audio->CountPlayed("buttonClick"), 1);
  EXPECT_EQ(rig.data().Gold(), 400);
  EXPECT_EQ(rig.data().countResetMachineByGold, 1);
  EXPECT_EQ(rig.data().resetTime, rig.now.Now());
  EXPECT_EQ(rig.missionProgress(MissionType::ResetMachine), 1);
  // A second tap while it hides charges nothing.
  popup->OnResetGoldClick();
  EXPECT_EQ(rig.data().Gold(), 400);
  rig.Tick(1.1);
  EXPECT_EQ(rig.data().countResetClawMachine, 3);
  const int wait = rig.manager->config().ResetTimerAt(2);
  EXPECT_NEAR(static_cast<double>(rig.data().resetTime.SecondsSince(rig.now.Now())), wait, 2);
  rig.Tick(4);
  EXPECT_GT(rig.prizes(), 0);
  EXPECT_EQ(rig.hud->animResetMachine->currentStateName(), "Idle");
  EXPECT_EQ(rig.Find("PopupResetMachine"), nullptr);
  // The next showing costs the second price.
  rig.OpenPopup();
  EXPECT_EQ(rig.Popup()->txtGold->text(), "110");
}

TEST(MachineReset, ATimerDueExactlyNowWaitsForTheNextTick) {
  ResetRig rig;
  rig.data().resetTime = rig.now.Now();
  rig.Open(3, true);
  rig.Seconds(1.5);  // the clocks stand still: now equals the refill moment
  EXPECT_EQ(rig.data().countResetClawMachine, 0);
  rig.Tick(1.1);
  EXPECT_EQ(rig.data().countResetClawMachine, 1);
}

TEST(MachineReset, TheTutorialsFreeResetIsTheDaysFirstGoldReset) {
  ResetRig rig;
  rig.data().tutorialStage = TutorialStage::RefreshMachine;
  rig.data().SetGold(0);
  rig.data().resetTime = rig.now.Now().AddSeconds(900);
  rig.OpenReal();
  rig.hud->RefreshResetMachine();  // the tutorial's step shows the widget and opens the popup
  rig.hud->OnPopupButtonClicked(PlayScreenMainUIController::Popup::Reset);
  rig.Frames(30);
  PopupResetMachine* popup = rig.Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->btnFree->gameObject().activeSelf());
  EXPECT_FALSE(popup->btnGold->gameObject().activeSelf());
  EXPECT_FALSE(popup->btnVideo->gameObject().activeSelf());
  EXPECT_FALSE(popup->txtVideoLeft->gameObject().activeSelf());
  EXPECT_TRUE(popup->btnDiamond->gameObject().activeSelf());
  rig.Click(&popup->btnFree->gameObject());
  popup->OnResetFreeClick();  // a second tap during the hide
  EXPECT_EQ(rig.data().countResetMachineByGold, 1);
  EXPECT_EQ(rig.data().Gold(), 0);
  EXPECT_EQ(rig.data().resetTime, rig.now.Now());
  rig.Tick(1.1);
  EXPECT_EQ(rig.data().countResetClawMachine, 1);
  rig.data().tutorialStage = TutorialStage::Done;
  rig.hud->OnPopupButtonClicked(PlayScreenMainUIController::Popup::Reset);
  rig.Frames(30);
  EXPECT_EQ(popup->txtGold->text(), "110");
  EXPECT_TRUE(popup->btnGold->gameObject().activeSelf());
  EXPECT_FALSE(popup->btnFree->gameObject().activeSelf());
}

TEST(MachineReset, ShortOfMoneyThePopupStaysAndSaysWhatIsMissing) {
  ResetRig rig;
  rig.data().SetGold(40);
  rig.data().SetDiamond(3);
  const DateTime due = rig.now.Now().AddSeconds(600);
  rig.data().resetTime = due;
  rig.OpenReal();
  rig.OpenPopup();
  PopupResetMachine* popup = rig.Popup();
  EXPECT_EQ(popup->txtGold->color(), Constraints::NOT_ENOUGH_MONEY_COLOR);
  EXPECT_EQ(popup->txtDiamond->color(), Constraints::NOT_ENOUGH_MONEY_COLOR);
  for (Button* b : {popup->btnGold, popup->btnDiamond}) {
    rig.Click(&b->gameObject());
    rig.Frames(30);
    auto* notice = PopupNoticeController::instance(rig.engine);
    ASSERT_TRUE(notice && notice->isOpen());
    EXPECT_TRUE(popup->isOpen());
    notice->onButtonDoneClick();
    rig.Frames(30);
  }
  EXPECT_EQ(rig.data().Gold(), 40);
  EXPECT_EQ(rig.data().Diamond(), 3);
  EXPECT_EQ(rig.data().countResetMachineByGold, 0);
  EXPECT_EQ(rig.data().resetTime, due);
}

TEST(MachineReset, TheDailyVideoLimitShowsTheCountdownToMidnightThenTheVideoAgain) {
  ResetRig rig;
  rig.now.Set(DateTime::FromCivil(2026, 5, 2, 23, 59, 50));
  rig.device.Set(rig.now.Now());
  rig.data().resetTime = rig.now.Now().AddSeconds(3600);
  rig.data().lastResetMachineByVideoDate = rig.now.Now().Date();
  rig.data().countResetMachineByVideo = 7;  // more than the limit: shows 0, not -2
  rig.data().countResetMachineByGold = -3;  // a damaged counter costs the first price
  rig.Open(3, true);
  rig.OpenPopup();
  PopupResetMachine* popup = rig.Popup();
  EXPECT_EQ(popup->txtVideoLeft->text(), "Today: 0/5");
  EXPECT_EQ(popup->txtGold->text(), "100");
  EXPECT_FALSE(popup->btnVideo->gameObject().activeSelf());
  EXPECT_TRUE(popup->btnVideoCountdownContainer->activeSelf());
  EXPECT_EQ(popup->txtVideoCountdown->text(), "00:10");
  // Shown again: still one countdown, counting once a second.
  popup->Refresh();
  popup->Refresh();
  rig.Tick(3);
  EXPECT_EQ(popup->txtVideoCountdown->text(), "00:07");
  rig.Tick(8);
  EXPECT_EQ(rig.data().countResetMachineByVideo, 0);
  EXPECT_TRUE(popup->btnVideo->gameObject().activeSelf());
  EXPECT_EQ(popup->txtVideoLeft->text(), "Today: 5/5");
}

// The popup under a rewarded video; the test answers the ads service.
class VideoResetRig : public ResetRig {
 public:
  VideoResetRig() {
    auto fake = std::make_unique<test::FakeVideoAdsService>();
    service = fake.get();
    engine.Service<VideoAdsPlatform>().Install(AdsMode::Demo, std::move(fake));
  }
  std::shared_ptr<test::FakeAd> Load() {
    service->FinishInitializing();
    Tick(2.5);
    auto ad = service->Answer(AdKind::Rewarded);
    Frames(1);
    return ad;
  }
  test::FakeVideoAdsService* service = nullptr;
};

TEST(MachineReset, AVideoRewardCountsOnceAndAfterACloseOnlyResetsTheMachine) {
  for (bool closedFirst : {false, true}) {
    SCOPED_TRACE(closedFirst);
    VideoResetRig rig;
    rig.data().resetTime = rig.now.Now().AddSeconds(600);
    rig.GiveResetMission();
    rig.OpenReal(0.2);
    auto ad = rig.Load();
    ASSERT_TRUE(ad);
    rig.OpenPopup();
    PopupResetMachine* popup = rig.Popup();
    rig.Click(&popup->btnVideo->gameObject());
    EXPECT_EQ(ad->shows, 1);
    if (closedFirst) {
      popup->OnCloseClicked();
      rig.Frames(30);
      EXPECT_FALSE(popup->isOpen());
    }
    ad->EarnReward();
    ad->Closed();
    rig.Frames(2);
    EXPECT_EQ(rig.data().countResetMachineByVideo, 1);
    EXPECT_EQ(rig.data().resetTime, rig.now.Now());
    EXPECT_EQ(rig.missionProgress(MissionType::ResetMachine), 1);
    rig.Frames(30);
    EXPECT_FALSE(popup->gameObject().activeSelf());  // hidden, and nothing re-opened
    rig.Tick(1.1);
    EXPECT_EQ(rig.data().countResetClawMachine, 1);
  }
}

}  // namespace
}  // namespace fz
