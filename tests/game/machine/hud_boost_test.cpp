// The HUD's routines and start-up: the boost strip, the stone-bag badge, the reset widget,
// and what the screen does once when it opens.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/machine/PlayScreenRig.h"
#include "game/ui/PopupTipController.h"

namespace fz {
namespace {

using test::PlayScreenRig;

// Writes the end time straight into the player's data, measured from the rig's clock. The HUD is
// not told, so it shows the boost when it opens or at its next look.
void StartBoost(PlayScreenRig& rig, BoostType type, int seconds) {
  rig.data().battleData->FindBoostUsedData(type)->timeEnd = rig.now.Now().AddSeconds(seconds);
}

TEST(HudBoostTest, NoActiveBoostLeavesAnEmptyTextAndThreeHiddenIcons) {
  PlayScreenRig rig;
  rig.Open();
  // The data has an entry for each of the three boosts even when none runs, so the icons are
  // hidden by their end times and not by missing entries.
  ASSERT_EQ(rig.data().battleData->boostUsedDatas.size(), 3u);
  EXPECT_EQ(rig.hud->txtBoostDuration->text(), "");
  EXPECT_FALSE(rig.hud->iconDouble->activeSelf());
  EXPECT_FALSE(rig.hud->iconStrength->activeSelf());
  EXPECT_FALSE(rig.hud->iconSpeed->activeSelf());
}

TEST(HudBoostTest, ActiveBoostsShowTheirIconsAndTheLatestEnd) {
  PlayScreenRig rig;
  StartBoost(rig, BoostType::Strength, 100);
  StartBoost(rig, BoostType::Speed, 30);
  rig.Open();
  EXPECT_FALSE(rig.hud->iconDouble->activeSelf());
  EXPECT_TRUE(rig.hud->iconStrength->activeSelf());
  EXPECT_TRUE(rig.hud->iconSpeed->activeSelf());
  // Strength ends in 100 s and Speed in 30 s; the strip shows the later one, 100 s = 01:40.
  EXPECT_EQ(rig.hud->txtBoostDuration->text(), "01:40");
  rig.Clock(40);  // Speed has run out
  // Clock moves the time of day and Seconds runs frames; neither does the other's work. A little
  // over one second of frames lets the strip look again: 100 - 40 leaves 01:00.
  rig.Seconds(1.05);
  EXPECT_FALSE(rig.hud->iconSpeed->activeSelf());
  EXPECT_EQ(rig.hud->txtBoostDuration->text(), "01:00");
  // Exactly 100 s have now passed, so a boost with no time left already counts as over.
  rig.Clock(60);
  rig.Seconds(1.05);
  EXPECT_FALSE(rig.hud->iconStrength->activeSelf());
  EXPECT_EQ(rig.hud->txtBoostDuration->text(), "");
  // No rewarded video can be ready without ads: no free-boost mark.
  EXPECT_FALSE(rig.hud->btnBoostAdsIcon->activeSelf());
}

TEST(HudBoostTest, NewStonePackagesBadgeOnlyAfterTheTutorial) {
  struct Case {
    TutorialStage stage;
    bool checked;
    bool shown;
  };
  const Case cases[] = {{TutorialStage::Done, false, true},
                        {TutorialStage::Done, true, false},
                        {TutorialStage::RefreshMachine, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stage));
    PlayScreenRig rig;
    rig.data().tutorialStage = c.stage;
    rig.Open();
    // Set after the screen has opened, so the badge has to follow the data at the routine's next
    // look.
    rig.data().bagShopStoneData->isCheckedNewPackages = c.checked;
    rig.Seconds(3.05);  // the badge routine looks every 3 s
    EXPECT_EQ(rig.hud->btnBagNewStonePackagesIndicator->activeSelf(), c.shown);
  }
}

TEST(HudBoostTest, ResetWidgetCountsDownThenAsksForTheRefill) {
  PlayScreenRig rig;
  // 3 * 3600 + 125 s is 3 h, 2 min and 5 s. The clock stands still while the screen opens, so no
  // second is lost before the text is read.
  rig.data().resetTime = rig.now.Now().AddSeconds(3 * 3600 + 125);
  rig.Open();
  EXPECT_TRUE(rig.hud->resetMachineContainer->activeSelf());
  EXPECT_EQ(rig.hud->txtResetTimeLeft->text(), "3:02:05");  // an hour or more keeps its hours
  // Below an hour the hours are dropped and the minutes are not padded: one second left reads
  // 0:01.
  rig.data().resetTime = rig.now.Now().AddSeconds(2);
  rig.machine->calls.clear();
  rig.Clock(1);
  rig.Seconds(1.0);
  EXPECT_EQ(rig.hud->txtResetTimeLeft->text(), "0:01");
  rig.Clock(1);
  rig.Seconds(1.0);
  // No time is left now, so the routine asks the machine for a refill instead of writing 0:00.
  EXPECT_EQ(rig.machine->calls, std::vector<std::string>{"CheckAndRefreshClawMachine"});
  EXPECT_EQ(rig.hud->txtResetTimeLeft->text(), "0:01");  // nothing written while it refills
  // Once stopped, the countdown must not ask again, however long the screen runs on.
  rig.hud->StopCountDownResetMachine();
  rig.Seconds(2.0);
  EXPECT_EQ(rig.machine->calls.size(), 1u);
}

TEST(HudBoostTest, ResetButtonHighlightsAnEmptyMachineInNormalModeOnly) {
  PlayScreenRig rig;
  rig.Open();
  Animator* anim = rig.hud->animResetMachine;
  EXPECT_EQ(anim->currentStateName(), "Idle");
  rig.machine->prizes = 0;
  rig.hud->RefreshAnimOfResetMachine();
  rig.Frames(1);
  EXPECT_EQ(anim->currentStateName(), "Highlight");
  // In battle mode the refresh leaves the animator alone, so Highlight stays although there are
  // four prizes again. The mode is static and outlives this rig; the next screen that opens sets
  // it back to normal.
  PSGameManager::gamePlayMode() = GamePlayMode::Battle;
  rig.machine->prizes = 4;
  rig.hud->RefreshAnimOfResetMachine();
  rig.Frames(1);
  EXPECT_EQ(anim->currentStateName(), "Highlight");
}

TEST(HudBoostTest, StartUpChecksTheMachineAndTipsOnceTheTutorialIsDone) {
  struct Case {
    TutorialStage stage;
    bool tipSeen;
    bool refillCheck, tip;
  };
  const Case cases[] = {{TutorialStage::Done, false, true, true},
                        {TutorialStage::Done, true, true, false},
                        {TutorialStage::GrabStoneAndCoin, false, false, false}};
  for (const Case& c : cases) {
    // The stage alone would give both finished-tutorial cases the same trace, so the flag is added
    // as a last digit.
    SCOPED_TRACE(static_cast<int>(c.stage) * 10 + c.tipSeen);
    PlayScreenRig rig;
    rig.data().tutorialStage = c.stage;
    rig.data().didShowTipEvolve = c.tipSeen;
    rig.Open(4);
    const auto& calls = rig.machine->calls;
    const bool checked = std::find(calls.begin(), calls.end(), "CheckAndRefreshClawMachine") != calls.end();
    EXPECT_EQ(checked, c.refillCheck);
    // The check comes after the machine was set up.
    if (checked) {
      EXPECT_EQ(calls.back(), "CheckAndRefreshClawMachine");
    }
    // The reset widget appears under the same condition as the refill check, so it stays hidden
    // during the tutorial.
    EXPECT_EQ(rig.hud->resetMachineContainer->activeSelf(), c.refillCheck);
    auto* tip = PopupTipController::Instance(rig.engine);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->isOpen(), c.tip);
    if (!c.tip) continue;
    EXPECT_EQ(tip->txtDescription->text(), "You can choose to on/off fuzzlet's chatbox in the settings.");
    rig.Seconds(0.5);
    tip->OnOkayClicked();
    // Pressing okay leaves the tip marked as seen, and the second case shows that this mark keeps
    // it closed on a later visit.
    EXPECT_TRUE(rig.data().didShowTipEvolve);
  }
}

}  // namespace
}  // namespace fz
