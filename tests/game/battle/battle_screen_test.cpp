// The battle on the play screen: the switch behind the black mask both ways, the battle
// ending once, the quit dialog, the results and their payment.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/FuzzletBattleController.h"
#include "game/battle/FuzzletBattleHPBarController.h"
#include "game/battle/BattleScreenTest.h"
#include "game/battle/PlayScreenBattle.h"
#include "game/battle/PopupBattleController.h"
#include "game/battle/PopupBoostCellController.h"
#include "game/battle/PopupBoostController.h"
#include "game/creatures/CreaturePorts.h"
#include "game/data/FuzzletInfos.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupNoticeWithPriceController.h"
#include "game/ui/PopupRewardController.h"
#include "game/services/RateUsManager.h"
#include "game/ui/PopupRateUsController.h"
#include "platform/PlatformServices.h"
#include "platform/RecordingLinkOpener.h"
#include "platform/RecordingStoreReview.h"

namespace fz {
namespace {

using test::BattleScreenTest;

TEST_F(BattleScreenTest, TheSwitchWaitsBehindTheMaskForTheClawThenSavesTheMachineAndStarts) {
  // With the claw busy the switch has to hold at full black: after a second the mode is still
  // Normal. Setting idle later is the one change that lets it go on.
  rig.machine->idle = false;  // a grab runs
  // Cleared so that the exact comparison with "SaveOldData" below sees just the calls made from
  // here on. That comparison also fails if the machine is saved twice.
  rig.machine->calls.clear();
  battle->SwitchToBattleMode(1, element, enemyId);
  rig.Seconds(1);
  EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Normal);
  EXPECT_TRUE(rig.manager->blackMask->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(rig.manager->blackMask->alpha(), 1);
  // This count stands at 1 while the mode is still Normal; the counter inside battleData is
  // checked once the switch is through.
  EXPECT_EQ(rig.data().numberOfBattlePlayed, 1);
  rig.machine->idle = true;
  rig.Seconds(0.5);
  EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Battle);
  EXPECT_EQ(rig.machine->calls, std::vector<std::string>{"SaveOldData"});
  EXPECT_FALSE(rig.manager->blackMask->gameObject().activeSelf());
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_FALSE(rig.manager->fuzzletContainer->activeSelf());
  EXPECT_FALSE(rig.hud->leftButtons->activeSelf());
  EXPECT_FALSE(rig.hud->btnBack->gameObject().activeSelf());
  EXPECT_FALSE(rig.hud->btnFuzzletBag->gameObject().activeSelf());
  EXPECT_EQ(rig.engine.Service<SoundManager>().currentMusic(), "BattleBGMusic");
  EXPECT_EQ(rig.data().battleData->countBattlePlayed, 1);
  EXPECT_EQ(panel->fuzzletPlayer->maxHp, 40);
  EXPECT_EQ(panel->fuzzletEnemy->hpBar->currentValue(), static_cast<float>(panel->fuzzletEnemy->maxHp));
}

TEST_F(BattleScreenTest, RunningAwayDuringAGrabDoesNothingUntilTheGrabEnds) {
  StartBattle();
  rig.machine->idle = false;
  // Both ways of asking to quit, the back key and the button, are tried during the grab, and
  // neither may open the dialog.
  BackKey();
  panel->OnQuitClicked();
  rig.Seconds(0.5);
  EXPECT_FALSE(notice()->isOpen());
  rig.machine->idle = true;
  // The same key works as soon as the machine is idle, which shows that the grab was what held it
  // back.
  BackKey();
  ASSERT_TRUE(notice()->isOpen());
  // The title "Run" sits on the cancel button, so in this dialog a click on cancel confirms the
  // flight, while closing the dialog leaves the battle going.
  EXPECT_EQ(notice()->_buttonCancelTitle->text(), "Run");
  // The dialog's back key only closes it.
  BackKey();
  EXPECT_FALSE(notice()->isOpen());
  EXPECT_FALSE(panel->isFinished());
  EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Battle);
  BackKey();
  ASSERT_TRUE(notice()->isOpen());
  // Running away counts as a loss: the fighter is marked defeated with the time of defeat, and the
  // result popup opens with the losing title.
  rig.Click(&notice()->_buttonCancel->gameObject());
  rig.Seconds(1);
  EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Normal);
  EXPECT_TRUE(fighter->isDefeated);
  EXPECT_EQ(fighter->defeatTime, DataManager::Context().Now());
  auto* reward = PopupRewardController::Instance(rig.engine);
  ASSERT_TRUE(reward->isOpen());
  EXPECT_EQ(reward->txtTitle->text(), "YOU LOSE!");
}

TEST_F(BattleScreenTest, ABattleEndsOnceAndItsWinPaysOnceWhenOkayIsPressedTwice) {
  StartBattle();
  panel->Finish(true);
  // The later calls carry both outcomes on purpose. If the second took effect, the fighter would
  // be defeated and the title would change; if the third did, the win could be handled again.
  panel->Finish(false);
  panel->Finish(true);
  rig.Seconds(1);
  EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Normal);
  EXPECT_FALSE(fighter->isDefeated);
  auto* reward = PopupRewardController::Instance(rig.engine);
  ASSERT_TRUE(reward->isOpen());
  EXPECT_EQ(reward->txtTitle->text(), "YOU WIN!");
  // Read before the payment, so the difference taken below is what this win added.
  const int stonesBefore = Stones(panel->enemyStoneType);
  // Two presses with no frame between them, so the popup is still closing at the second one. The
  // payment itself has to be guarded, not just the button.
  reward->OnOkayClicked();
  reward->OnOkayClicked();
  rig.Seconds(1);
  EXPECT_EQ(battle->winRewardsPaid(), 1);
  EXPECT_EQ(fighter->Level(), 3);
  const int won = Stones(panel->enemyStoneType) - stonesBefore;
  // Bounds are checked instead of a fixed amount, so the test holds for any payment from 1 to 5
  // stones of the enemy's type.
  EXPECT_GE(won, 1);
  EXPECT_LE(won, 5);
  EXPECT_FALSE(reward->isOpen());
  // The save holds the reward.
  DataManager& reloaded = rig.player.Restart(&rig.engine.random(), rig.catalog);
  EXPECT_EQ(reloaded.fuzzletDatas[1]->Level(), 3);
}

TEST_F(BattleScreenTest, AFighterAtItsMaximumLevelWinsGoldAndNoLevel) {
  // The level is raised before the battle starts, so the whole battle and its payment see a
  // fighter that cannot rise further.
  fighter->level = fighter->maxLevel();
  StartBattle();
  // Read just before the win, so anything the start of the battle does to the gold stays out of
  // the comparison.
  const int gold = rig.data().Gold();
  panel->Finish(true);
  rig.Seconds(1);
  PopupRewardController::Instance(rig.engine)->OnOkayClicked();
  rig.Seconds(1);
  EXPECT_EQ(fighter->Level(), fighter->maxLevel());
  EXPECT_EQ(rig.data().Gold(), gold + rig.catalog->battleInfo.fullLevelPetRewardCoin);
}

TEST_F(BattleScreenTest, AGrabWithoutStonesIsNoTurnAndATurnStrikesTheEnemy) {
  StartBattle();
  bool done = false;
  // An empty grab must call back before the routine first waits: no frame is stepped between this
  // call and the check of done. The player's 40 points show that the enemy did not strike back
  // either.
  panel->StartRoutine(panel->PlayerAttack({}, [&] { done = true; }));
  EXPECT_TRUE(done);
  EXPECT_EQ(panel->fuzzletPlayer->hp(), 40);
  done = false;
  const int enemyHp = panel->fuzzletEnemy->hp();
  // One stone makes it a real turn, which plays over several frames; hence the five seconds of
  // stepping before the checks.
  panel->StartRoutine(panel->PlayerAttack({element}, [&] { done = true; }));
  rig.Seconds(5);
  // A strike may end the battle, and then the turn need not call back, so either outcome is
  // accepted.
  EXPECT_TRUE(done || panel->isFinished());
  EXPECT_LT(panel->fuzzletEnemy->hp(), enemyHp);
  // The strike may take more than the enemy has left; its points must stop at zero.
  EXPECT_GE(panel->fuzzletEnemy->hp(), 0);
}

}  // namespace
}  // namespace fz

namespace fz {
namespace {

TEST_F(BattleScreenTest, ABoostBoughtInBattleShowsOnTheFighterButNotWhenOpenedFromTheHud) {
  StartBattle();
  // Enough diamonds for the purchase below; without them the buy would be refused and no boost
  // would show.
  rig.data().SetDiamond(50);
  PopupBoostController* popup = battle->boostPopup.get();
  ASSERT_NE(popup, nullptr);
  panel->OnBoostClicked();
  rig.Seconds(0.5);
  ASSERT_TRUE(popup->isOpen());
  // Opened from the battle, the popup carries a callback, through which a purchase reaches the
  // fighter on the panel.
  ASSERT_TRUE(popup->onBoostUsed);
  // The effect is checked without stepping a frame, so both the fighter's sign and the cell's
  // "used" button have to change within this call.
  popup->strenth->OnBuyClicked();
  EXPECT_TRUE(panel->fuzzletPlayer->strengthBoost->activeSelf());
  EXPECT_TRUE(popup->strenth->btnUsed->gameObject().activeSelf());
  popup->OnCloseClicked();
  rig.Seconds(0.5);
  // From the HUD the battle's callback is gone.
  rig.hud->OnPopupButtonClicked(PlayScreenMainUIController::Popup::Boost);
  rig.Seconds(0.5);
  ASSERT_TRUE(popup->isOpen());
  EXPECT_FALSE(popup->onBoostUsed);
  // The open popup follows the clock: once the boost ends its cell offers the price again.
  rig.Clock(rig.catalog->battleInfo.boostDuration + 1);
  // The popup looks at the boosts again once a second, so a little more than a second of frames is
  // needed before its cell changes.
  rig.Seconds(1.1);
  EXPECT_FALSE(popup->strenth->btnUsed->gameObject().activeSelf());
  EXPECT_TRUE(popup->strenth->btnPrice->gameObject().activeSelf());
}

TEST_F(BattleScreenTest, TheFreeVideoBoostIsOfferedOnlyWhenAVideoIsReady) {
  PopupBoostController* popup = battle->boostPopup.get();
  popup->Show(nullptr);
  rig.Seconds(0.5);
  // The rig's ads are off: no video, no offer.
  EXPECT_FALSE(popup->watchVideoForBoostContainer->activeSelf());
}

}  // namespace
}  // namespace fz

namespace fz {
namespace {

TEST_F(BattleScreenTest, ABattleThatCannotBeSetUpGoesBackWithoutAResult) {
  // The id matches no creature, so the set-up fails after the switch has begun. The way back must
  // restore the screen without counting a defeat or showing a result.
  battle->SwitchToBattleMode(1, element, 987654);  // no such creature
  rig.Seconds(1.5);
  EXPECT_EQ(PSGameManager::gamePlayMode(), GamePlayMode::Normal);
  EXPECT_FALSE(fighter->isDefeated);
  EXPECT_FALSE(PopupRewardController::Instance(rig.engine)->isOpen());
  EXPECT_TRUE(rig.manager->fuzzletContainer->activeSelf());
  // The switch has to be marked as over too, although it never reached a battle.
  EXPECT_FALSE(battle->isSwitching());
}

}  // namespace
}  // namespace fz

namespace fz {
namespace {

TEST_F(BattleScreenTest, RefreshingTheStonesCostsDiamondsAndRefillsForBattle) {
  StartBattle();
  // The balance has to cover the catalog's price, which is subtracted below: with a price of 5,
  // for example, 2 would be left.
  rig.data().SetDiamond(7);
  panel->OnRefreshClicked();
  rig.Seconds(0.5);
  auto* dialog = PopupNoticeWithPriceController::instance(rig.engine);
  ASSERT_TRUE(dialog->isOpen());
  EXPECT_EQ(dialog->txtMessage->text(), "Do you want to reset stones now?");
  EXPECT_EQ(dialog->price, rig.catalog->battleInfo.gemToRefreshClawMachine);
  // Still true while the dialog is open: offering the free refresh does not use it up.
  EXPECT_TRUE(panel->isResetByVideoAvailable);
  rig.Click(&dialog->btnSubmit->gameObject());
  rig.Seconds(0.5);
  EXPECT_EQ(rig.data().Diamond(), 7 - rig.catalog->battleInfo.gemToRefreshClawMachine);
  EXPECT_TRUE(rig.manager->logicHandler->refilling());
  // The refill is made for the battle: the machine receives the stone types that give the player a
  // damage bonus against this enemy.
  EXPECT_EQ(rig.manager->logicHandler->stoneTypesCounterEnemy, panel->playerDamageBonusStoneTypes);
}

// The rating hook: the eleventh won battle brings the prompt once the reward has gone, "Rate"
// opens the game's page, and no later win asks again.
TEST_F(BattleScreenTest, TheEleventhWonBattleBringsTheRatingPromptAndRateOpensThePageOnce) {
  auto& platform = rig.engine.Service<PlatformServices>();
  // The page opened later is this base with the bundle identifier set below appended to it.
  platform.recordedStoreReview()->storePage = "https://fuzzlet.example/rate/";
  PopupRateUsController* prompt = PopupRateUsController::Install(rig.engine);
  ASSERT_NE(prompt, nullptr);
  rig.engine.CreateGameObject("RateUsManager")->AddComponent<RateUsManager>()->androidBundleIdentifier = "fuzzlet";
  auto* reward = PopupRewardController::Instance(rig.engine);
  auto win = [&] {
    StartBattle();
    panel->Finish(true);
    rig.Seconds(1);
    reward->OnOkayClicked();
    rig.Seconds(3);  // the reward hides and its flights land
  };
  // Ten wins raise the stored count from 1 to 10 with the prompt staying shut, which fixes the
  // threshold from below; the eleventh win then has to open it.
  for (int i = 1; i <= 10; ++i) {
    win();
    EXPECT_FALSE(prompt->isOpen()) << i;
    EXPECT_EQ(platform.settings().GetInt(RateUsManager::kNumberOfLevelPlayed), i);
  }
  win();
  // Eleven payments confirm that each win went through the reward popup, which is where the prompt
  // follows from.
  EXPECT_EQ(battle->winRewardsPaid(), 11);
  ASSERT_TRUE(prompt->isOpen());
  rig.Click(&prompt->btnRate->gameObject());
  rig.Seconds(1);
  EXPECT_FALSE(prompt->isOpen());
  EXPECT_EQ(platform.recordedLinks()->opened, std::vector<std::string>{"https://fuzzlet.example/rate/fuzzlet"});
  win();
  EXPECT_FALSE(prompt->isOpen());
  // After rating, the stored count is -1 and a further win leaves it there instead of counting on
  // to 12, so the threshold is not met again.
  EXPECT_EQ(platform.settings().GetInt(RateUsManager::kNumberOfLevelPlayed), -1);
  EXPECT_EQ(platform.recordedLinks()->opened.size(), 1u);
}

}  // namespace
}  // namespace fz
