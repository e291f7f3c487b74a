// The staged gameplay tutorial on the play screen (the fake machine stands in for the claw
// machine): every stage resumed after a restart, its fills of an empty machine only, the
// catch step and its back key, a missed grab, the evolution's stones, the machine reset and
// the end gifts, and leaving the screen halfway through a step.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/PressBackKeyController.h"
#include "game/creatures/PopupEvolveController.h"
#include "game/machine/PopupResetMachine.h"
#include "game/tutorial/TutorialRig.h"
#include "game/tutorial/TutorialRules.h"
#include "game/ui/PopupRewardSpecialController.h"

namespace fz {
namespace {

using test::TutorialRig;
using Stage = TutorialStage;

constexpr const char* kGrab = "PlayScreenHud/btnGrab";
constexpr const char* kCatch = "PopupCatch/Window/Buttons/btnCatch";
constexpr const char* kReset = "PlayScreenHud/resetMachineContainer/btnReset";
constexpr const char* kSlot = "fuzzletContainer/fuzzlet2";
constexpr const char* kEvolve = "PopupEvolve/Window/Buttons/btnEvovle";

std::string Cell(int i) { return "PopupEvolve/Window/stoneBagContainer/stoneBagItemContainer/stoneBagItem" + std::to_string(i); }

// A restart begins the saved stage again from its first step: only an empty machine gets the
// stage's prizes, the HUD shows no way off the screen, and the first thing pointed at is the
// stage's own.
TEST(GameplayTutorial, EachStageStartsAgainFromItsFirstStepAfterARestart) {
  struct Case {
    const char* what;
    Stage stage;
    int prizes;
    int starterLevel;  // 0: no creature; a negative level: the evolved form at that level
    const char* fill;  // the one fill asked for, or ""
    const char* text;
    const char* pointsAt;  // once the stage is on its way ("" when it waits for the player)
    Stage stageAfter;
  };
  const Case cases[] = {
      {"a new player", Stage::Grab1stEgg, 0, 0, "GenerateEggIfNeeded 1", GamePlayTutorialController::kTextSwipe, "",
       Stage::Grab1stEgg},
      {"an egg still in the machine", Stage::Grab1stEgg, 1, 0, "", GamePlayTutorialController::kTextSwipe, "",
       Stage::Grab1stEgg},
      {"before the play screen", Stage::SelectCharacterAndShowStory, 0, 0, "GenerateEggIfNeeded 1",
       GamePlayTutorialController::kTextSwipe, "", Stage::Grab1stEgg},
      {"carrots, emptied", Stage::GrabEggForExp, 0, 1, "GenerateCarrot 4", GamePlayTutorialController::kTextCarrots, "",
       Stage::GrabEggForExp},
      {"carrots left", Stage::GrabEggForExp, 3, 2, "", GamePlayTutorialController::kTextCarrots, "", Stage::GrabEggForExp},
      {"stones, emptied", Stage::GrabStoneAndCoin, 0, 5, "GenerateStoneAndCoinIfNeeded",
       GamePlayTutorialController::kTextStones, "", Stage::GrabStoneAndCoin},
      {"the evolution", Stage::EvolveFuzzlet, 0, 5, "", GamePlayTutorialController::kTextEvolve, kSlot, Stage::EvolveFuzzlet},
      {"left after the evolution", Stage::EvolveFuzzlet, 0, -1, "", "", kReset, Stage::RefreshMachine},
      {"the machine reset", Stage::RefreshMachine, 0, -1, "", "", kReset, Stage::RefreshMachine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TutorialRig rig(c.stage, c.prizes);
    if (c.starterLevel > 0) rig.Holds(rig.Starter().id, c.starterLevel);
    if (c.starterLevel < 0) rig.Holds(2, -c.starterLevel);
    rig.Open();
    rig.Seconds(3);
    EXPECT_EQ(rig.data().tutorialStage, c.stageAfter);
    EXPECT_EQ(rig.Calls("GenerateEggIfNeeded 1") + rig.Calls("GenerateCarrot 4") +
                  rig.Calls("GenerateStoneAndCoinIfNeeded"),
              *c.fill ? 1 : 0);
    if (*c.fill) EXPECT_EQ(rig.Calls(c.fill), 1);
    EXPECT_EQ(rig.Text(), c.text);
    // Nothing leaves the screen or moves the starter; the reset step shows the whole HUD
    // but swallows every tap.
    const bool reset = c.stageAfter == Stage::RefreshMachine;
    EXPECT_EQ(rig.hud->btnBack->gameObject().activeSelf(), reset);
    EXPECT_EQ(rig.hud->btnFuzzletBag->gameObject().activeSelf(), reset);
    EXPECT_EQ(rig.hud->leftButtons->activeSelf(), reset);
    EXPECT_EQ(rig.tutorial()->blockInteraction->activeSelf(), reset || c.stage == Stage::EvolveFuzzlet);
    if (*c.pointsAt) {
      EXPECT_TRUE(rig.Until([&] { return rig.GuideReady(); }));
      EXPECT_EQ(rig.GuideTarget(), c.pointsAt);
    } else {
      rig.Seconds(2);
      EXPECT_FALSE(rig.guide()->isShown());
    }
  }
}

TEST(GameplayTutorial, AStageWithPrizesLeftWaitsForThemAndTheEmptyMachineEndsIt) {
  TutorialRig rig(Stage::GrabEggForExp, 3);
  rig.Holds(rig.Starter().id, 3);
  rig.Open();
  rig.Seconds(5);
  EXPECT_EQ(rig.data().tutorialStage, Stage::GrabEggForExp);
  EXPECT_TRUE(rig.hud->btnGrab->gameObject().activeSelf());
  rig.machine->prizes = 0;  // the last carrot grabbed
  rig.Frames(2);
  EXPECT_EQ(rig.data().tutorialStage, Stage::GrabStoneAndCoin);
  EXPECT_EQ(rig.Saved()["tutorialStage"], 4);  // written at once
  EXPECT_EQ(rig.Calls("GenerateStoneAndCoinIfNeeded"), 1);
  EXPECT_EQ(rig.Calls("GenerateCarrot 4"), 0);
}

TEST(GameplayTutorial, TheSwipeThenGrabWherePointedThenTheCatchWithTheBackKeyHeld) {
  TutorialRig rig(Stage::Grab1stEgg, 1);
  rig.Open();
  rig.Seconds(2);
  EXPECT_FALSE(rig.guide()->isShown());
  EXPECT_FALSE(rig.hud->btnGrab->gameObject().activeSelf());
  EXPECT_TRUE(rig.tutorial()->arrowLeftAndRight->activeSelf());
  rig.machine->clawX = 0.2f;  // not yet a swipe
  rig.Seconds(1);
  EXPECT_FALSE(rig.guide()->isShown());
  rig.machine->clawX = -0.3f;
  EXPECT_EQ(rig.TapGuide(), kGrab);
  EXPECT_EQ(rig.Text(), GamePlayTutorialController::kTextGrab);
  EXPECT_FALSE(rig.tutorial()->arrowLeftAndRight->activeSelf());
  // The tutorial pressed GRAB; the claw brings up the egg and the catch popup opens.
  rig.Seconds(1);
  EXPECT_EQ(rig.tutorial()->step(), "grab");
  rig.catchPopup()->Show(rig.Starter(), PopupCatchController::State::NewlyCatched, false);
  rig.Frames(2);
  EXPECT_TRUE(rig.tutorial()->holdsBackKey());
  // The back key would release the starter: while the step holds the popup it does nothing.
  rig.BackKey();
  rig.Seconds(1);
  EXPECT_TRUE(rig.catchPopup()->isOpen());
  EXPECT_FALSE(rig.catchPopup()->decided());
  EXPECT_EQ(rig.data().Gold(), 0);
  EXPECT_EQ(rig.TapGuide(), kCatch);
  // The next stage is written only once the starter sits in its slot.
  EXPECT_EQ(rig.data().tutorialStage, Stage::Grab1stEgg);
  ASSERT_TRUE(rig.Until([&] { return rig.data().fuzzletDatas[1]->hasFuzzlet(); }));
  EXPECT_EQ(rig.data().fuzzletDatas[1]->fuzzletId, rig.Starter().id);
  rig.Frames(2);
  EXPECT_EQ(rig.data().tutorialStage, Stage::GrabEggForExp);
  EXPECT_FALSE(rig.tutorial()->holdsBackKey());
  EXPECT_TRUE(PressBackKeyController::instance()->enableCheckBackKey);
  rig.machine->prizes = 0;  // the egg left the machine with its payout
  rig.Seconds(1);
  EXPECT_EQ(rig.Calls("GenerateCarrot 4"), 1);
}

TEST(GameplayTutorial, AGrabThatMissesTheEggAsksForTheSwipeAgain) {
  TutorialRig rig(Stage::Grab1stEgg, 1);
  rig.Open();
  rig.Seconds(1);
  rig.machine->clawX = 1;
  EXPECT_EQ(rig.TapGuide(), kGrab);
  rig.Seconds(0.5);
  rig.machine->grabs = 1;  // the claw is back, empty
  rig.Frames(3);
  EXPECT_FALSE(rig.tutorial()->holdsBackKey());
  EXPECT_EQ(rig.Text(), GamePlayTutorialController::kTextSwipe);
  EXPECT_EQ(rig.tutorial()->step(), "swipe");
  EXPECT_EQ(rig.Calls("GenerateEggIfNeeded 1"), 0);  // the egg is still there
  rig.machine->clawX = 0;
  EXPECT_EQ(rig.TapGuide(), kGrab);
}

// The stones of the first three kinds go in one tap each, until the evolution has what it
// needs; a player without them is taken straight to EVOLVE, which refuses and sends them back
// to gather stones.
TEST(GameplayTutorial, TheEvolutionTakesTheStonesItNeedsOneTapEach) {
  struct Case {
    const char* what;
    std::vector<std::pair<StoneType, int>> stones;
    std::vector<std::string> pointed;  // after the slot, until EVOLVE
    Stage stageAfter;
  };
  const Case cases[] = {
      {"the tutorial's five", {{StoneType::Fire, 1}, {StoneType::Electric, 2}, {StoneType::Dragon, 2}},
       {Cell(1), Cell(2), Cell(2), Cell(3), Cell(3), kEvolve}, Stage::RefreshMachine},
      // Each of the three kinds keeps room for one of its own: the evolution takes three kinds.
      {"more than it needs", {{StoneType::Fire, 3}, {StoneType::Electric, 2}, {StoneType::Dragon, 2}, {StoneType::Water, 4}},
       {Cell(1), Cell(1), Cell(1), Cell(2), Cell(3), kEvolve}, Stage::RefreshMachine},
      {"two kinds", {{StoneType::Fire, 3}, {StoneType::Electric, 3}},
       {Cell(1), Cell(1), Cell(1), Cell(2), Cell(2), kEvolve}, Stage::GrabStoneAndCoin},
      {"none", {}, {kEvolve}, Stage::GrabStoneAndCoin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TutorialRig rig(Stage::EvolveFuzzlet);
    rig.Holds(rig.Starter().id, rig.Starter().maxLevel);
    for (auto [type, n] : c.stones) rig.data().AddStone(type, n);
    rig.Open();
    EXPECT_EQ(rig.TapGuide(), kSlot);
    ASSERT_TRUE(rig.Until([&] { return rig.engine.FindObjectOfType<PopupEvolveController>() != nullptr; }));
    auto* popup = rig.engine.FindObjectOfType<PopupEvolveController>();
    rig.BackKey();  // held while the step drives the popup
    EXPECT_TRUE(popup->isOpen());
    std::vector<std::string> pointed;
    for (size_t i = 0; i < c.pointed.size(); ++i) pointed.push_back(rig.TapGuide());
    EXPECT_EQ(pointed, c.pointed);
    if (c.stageAfter == Stage::GrabStoneAndCoin) {
      rig.Seconds(1);
      EXPECT_FALSE(popup->isOpen());
      EXPECT_EQ(rig.data().tutorialStage, Stage::GrabStoneAndCoin);
      EXPECT_EQ(rig.data().fuzzletDatas[1]->fuzzletId, rig.Starter().id);
      continue;
    }
    EXPECT_NE(rig.data().fuzzletDatas[1]->fuzzletId, rig.Starter().id);
    // The effect, then the new form in the catch popup: its OK ends the stage.
    ASSERT_TRUE(rig.Until([&] { return rig.catchPopup()->isOpen(); }, 15));
    EXPECT_EQ(rig.data().tutorialStage, Stage::EvolveFuzzlet);
    rig.Seconds(0.6);  // the effect's own hide is over
    rig.Click(&rig.catchPopup()->btnOkey->gameObject());
    ASSERT_TRUE(rig.Until([&] { return rig.data().tutorialStage == c.stageAfter; }))
        << rig.tutorial()->step() << " catch open " << rig.catchPopup()->isOpen() << " decided " << rig.catchPopup()->decided()
        << " id " << rig.data().fuzzletDatas[1]->fuzzletId;
  }
}

// The end: everything is given at once, before the popups that show it, so leaving at the
// first gift loses nothing; then one gift popup each, gold first.
TEST(GameplayTutorial, TheResetThenTheGiftsAllGivenBeforeTheirPopups) {
  TutorialRig rig(Stage::RefreshMachine);
  rig.Holds(2, 1);
  rig.Open();
  ASSERT_EQ(rig.TapGuide(), kReset);
  EXPECT_EQ(rig.data().resetTime, rig.now.Now().AddSeconds(900));
  EXPECT_EQ(rig.TapGuide(), "PopupResetMachine/Window/btnFree");
  auto* gift = PopupRewardSpecialController::Instance(rig.engine);
  ASSERT_TRUE(rig.Until([&] { return gift->isOpen(); }));
  nlohmann::json saved = rig.Saved();
  EXPECT_EQ(saved["tutorialStage"], -1);
  EXPECT_EQ(saved["gold"], 100);
  EXPECT_EQ(saved["diamond"], 10);
  for (const auto& boost : saved["battleData"]["boostDatas"]) EXPECT_EQ(boost["quantity"], 5);
  EXPECT_EQ(rig.data().finishTutorialTime, rig.device.Now());
  EXPECT_EQ(rig.data().countResetMachineByGold, 1);
  EXPECT_EQ(gift->txtDescription->text(), "100 Gold!");
  EXPECT_EQ(gift->txtTitle->text(), GamePlayTutorialController::kGiftTitle);
  rig.Seconds(1);
  rig.Click(&gift->gameObject().transform().Find("Window/btnOkay")->gameObject());
  ASSERT_TRUE(rig.Until([&] { return gift->isOpen() && gift->txtDescription->text() == "10 Diamond!"; }));
  rig.Seconds(1);
  rig.Click(&gift->gameObject().transform().Find("Window/btnOkay")->gameObject());
  rig.Seconds(2);
  EXPECT_FALSE(gift->isOpen());
  EXPECT_EQ(rig.data().Gold(), 100);
  EXPECT_EQ(rig.data().Diamond(), 10);
  EXPECT_EQ(rig.hud->txtGold->text(), "100");
  EXPECT_EQ(rig.hud->txtDiamond->text(), "10");
  EXPECT_TRUE(rig.hud->btnBack->gameObject().activeSelf());
  EXPECT_TRUE(rig.hud->btnGrab->gameObject().activeSelf());
  EXPECT_FALSE(rig.tutorial()->stageRunning());
}

// Leaving the screen halfway through a step (the guide lifted with the load) gives the back
// key back, and the step does not act on the popup it was holding.
TEST(GameplayTutorial, LeavingTheScreenMidStepGivesTheBackKeyBack) {
  TutorialRig rig(Stage::Grab1stEgg, 1);
  rig.Open();
  rig.Seconds(1);
  rig.machine->clawX = 1;
  ASSERT_EQ(rig.TapGuide(), kGrab);
  rig.Seconds(0.5);
  ASSERT_TRUE(rig.tutorial()->holdsBackKey());
  EXPECT_FALSE(PressBackKeyController::instance()->enableCheckBackKey);
  ASSERT_TRUE(rig.engine.scenes().LoadSceneNow("MenuScreen"));
  rig.Frames(2);
  EXPECT_EQ(GamePlayTutorialController::Instance(), nullptr);
  EXPECT_TRUE(PressBackKeyController::instance()->enableCheckBackKey);
  EXPECT_EQ(rig.data().tutorialStage, Stage::Grab1stEgg);
}

TEST(GameplayTutorialRules, TheEndGiftsStayWithinTheirCaps) {
  TutorialRig rig(Stage::RefreshMachine);
  DataManager& d = rig.data();
  d.SetGold(DataManager::MAX_GOLD - 30);
  d.battleData->boostDatas[0]->quantity = 997;
  TutorialRules::GiveEndGifts(d);
  EXPECT_EQ(d.tutorialStage, Stage::Done);
  EXPECT_EQ(d.Gold(), DataManager::MAX_GOLD);
  EXPECT_EQ(d.Diamond(), 10);
  EXPECT_EQ(d.battleData->boostDatas[0]->quantity, 999);
  EXPECT_EQ(d.battleData->boostDatas[1]->quantity, 5);
}

}  // namespace
}  // namespace fz
