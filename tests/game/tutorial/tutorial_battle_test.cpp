// The battle lesson, the first catch after the tutorial: the battle button, the choice of the
// first creature that can fight, the boosts (only from the stock, and not when one already runs), then GRAB.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/BoostActions.h"
#include "game/battle/PlayScreenBattle.h"
#include "game/battle/PopupBattleController.h"
#include "game/battle/PopupBoostCellController.h"
#include "game/battle/PopupBoostController.h"
#include "game/tutorial/TutorialRig.h"

namespace fz {
namespace {

using test::TutorialRig;

// Plays the lesson by following the guide: each case prepares stock and slots, opens the catch
// popup, then turns the path the guide points at into a role and taps it. The collected roles are
// compared with the case's list, and the player data shows what the taps did. A second test leaves
// no creature fit to fight and expects neither a guide nor a blocked screen. Paths are the common
// key, and a null component gives "?" instead of a crash.
std::string PathOf(Component* c) { return c ? c->gameObject().path() : "?"; }

TEST(TutorialBattleLesson, TheFirstCatchAfterTheTutorialTeachesTheBattle) {
  struct Case {
    const char* what;
    std::array<int, 3> stock;      // DoubleDamage, Strength, Speed
    bool strengthRuns;
    bool middleDefeated;           // the third slot then holds a creature that can fight
    std::vector<std::string> steps;  // what the guide points at, by role
    bool given;
  };
  const Case cases[] = {
      {"five of each", {5, 5, 5}, false, false,
       {"battle", "fighter2", "boost", "use0", "use1", "use2", "close", "grab"}, true},
      {"only a speed boost", {0, 0, 1}, false, false, {"battle", "fighter2", "boost", "use2", "close", "grab"}, true},
      {"a boost already runs", {5, 5, 5}, true, false, {"battle", "fighter2", "grab"}, true},
      {"the middle one's heart is broken", {5, 5, 5}, true, true, {"battle", "fighter3", "grab"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TutorialRig rig(TutorialStage::Done, 5);
    DataManager& d = rig.data();
    d.didShowTipBattle = true;
    // The starter sits at data index 1, which the popup's button names count as 2: index 1 is
    // btnRemove2 and index 2 is btnRemove3.
    rig.Holds(rig.Starter().id, 2);
    for (int i = 0; i < 3; ++i) d.battleData->boostDatas[static_cast<size_t>(i)]->quantity = c.stock[static_cast<size_t>(i)];
    // A running boost is one whose end lies ahead of the game clock. One such boost, here with 60
    // seconds left, takes the whole boost part out of the lesson, although five of each are in
    // stock.
    if (c.strengthRuns) d.battleData->FindBoostUsedData(BoostType::Strength)->timeEnd = rig.now.Now().AddSeconds(60);
    // Slot index 1 keeps its creature but cannot fight, so index 2 has to be unlocked and filled
    // for the choice to move on.
    if (c.middleDefeated) {
      d.fuzzletDatas[1]->isDefeated = true;
      d.fuzzletDatas[1]->defeatTime = rig.now.Now();
      d.fuzzletDatas[2]->isUnlocked = true;
      d.fuzzletDatas[2]->fuzzletId = rig.Starter().id;
    }
    rig.Open();
    rig.Seconds(1);
    auto* battle = rig.manager->gameObject().GetComponent<PlayScreenBattle>();
    PopupBoostController* boost = battle->boostPopup.get();
    // An unknown path is returned unchanged, so a mismatch in the steps prints the place the guide
    // really pointed at. The cells are numbered in the order of the stock array, which makes use0
    // the double damage.
    auto role = [&](const std::string& path) -> std::string {
      if (path == PathOf(rig.catchPopup()->btnBattle)) return "battle";
      if (path == "PopupSelectFuzzletToBattle/btnRemove2") return "fighter2";
      if (path == "PopupSelectFuzzletToBattle/btnRemove3") return "fighter3";
      if (path == PathOf(battle->battleController->btnBoost)) return "boost";
      if (path == PathOf(boost->btnClose)) return "close";
      if (path == PathOf(rig.hud->btnGrab)) return "grab";
      int i = 0;
      for (PopupBoostCellController* cell : {boost->x2Damage, boost->strenth, boost->speed}) {
        if (path == PathOf(cell->btnUse)) return "use" + std::to_string(i);
        ++i;
      }
      return path;
    };
    const FuzzletInfo* enemy = rig.catalog->fuzzletInfos.level1Fuzzlets().back();
    rig.catchPopup()->Show(*enemy, PopupCatchController::State::NewlyCatched, false);
    std::vector<std::string> steps;
    // The loop runs once per expected step; a lesson that goes on longer is left to the checks on
    // the finished flag and the released screen below.
    for (size_t i = 0; i < c.steps.size(); ++i) {
      std::string at = rig.WaitGuide(8);
      steps.push_back(role(at));
      if (role(at).rfind("use", 0) == 0) {
        // The cell's balloon stays up while its boost is pointed at, with the lesson's texts;
        // no video offer.
        rig.Seconds(4);
        EXPECT_TRUE(boost->popupInfo->gameObject().activeSelf());
        EXPECT_FALSE(boost->watchVideoForBoostContainer->activeSelf());
        EXPECT_TRUE(rig.tutorial()->boostTextPanel->activeSelf());
      }
      EXPECT_EQ(rig.TapGuide(), at);
    }
    EXPECT_EQ(steps, c.steps);
    rig.Seconds(1);
    EXPECT_EQ(d.didTutorialBattle, c.given);
    EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Battle);
    EXPECT_EQ(battle->battleController->selectedFuzzletIndex, c.middleDefeated ? 2 : 1);
    for (int i = 0; i < 3; ++i) {
      const auto k = static_cast<size_t>(i);
      // With a stock of {0, 0, 1} only the speed count falls, from 1 to 0; {5, 5, 5} becomes {4,
      // 4, 4}, or stays as it is when Strength already runs.
      const bool used = !c.strengthRuns && c.stock[k] > 0;
      EXPECT_EQ(d.battleData->boostDatas[k]->quantity, c.stock[k] - (used ? 1 : 0)) << i;
    }
    EXPECT_FALSE(rig.tutorial()->holdsBackKey());
    EXPECT_FALSE(rig.tutorial()->blockInteraction->activeSelf());
  }
}

TEST(TutorialBattleLesson, WithNoCreatureThatCanFightThereIsNoLessonYet) {
  TutorialRig rig(TutorialStage::Done, 5);
  rig.Holds(rig.Starter().id, 2);
  rig.data().fuzzletDatas[1]->isDefeated = true;
  rig.data().fuzzletDatas[1]->defeatTime = rig.now.Now();
  rig.Open();
  rig.Seconds(1);
  rig.catchPopup()->Show(*rig.catalog->fuzzletInfos.level1Fuzzlets().back(), PopupCatchController::State::NewlyCatched,
                         false);
  rig.Seconds(2);
  EXPECT_FALSE(rig.guide()->isShown());
  EXPECT_FALSE(rig.tutorial()->battleLessonRunning());
  EXPECT_FALSE(rig.data().didTutorialBattle);
  EXPECT_FALSE(rig.tutorial()->blockInteraction->activeSelf());
  // The player decides as ever; the lesson waits for a later catch.
  rig.BackKey();
  EXPECT_TRUE(rig.catchPopup()->decided());
}

}  // namespace
}  // namespace fz
