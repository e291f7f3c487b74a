// The battle's rewarded videos under a video service the test answers: the free stone
// refresh, the free boost and the heal offer of a defeated fighter are offered only with a
// video ready, and their reward does what it promises, once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleScreenTest.h"
#include "game/battle/BoostActions.h"
#include "game/battle/FuzzletBattleController.h"
#include "game/battle/PopupBoostController.h"
#include "game/battle/PopupSelectFuzzletToBattleController.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/ui/PopupNoticeWithPriceController.h"
#include "platform/VideoAdsPlatform.h"
#include "support/FakeVideoAdsService.h"

namespace fz {
namespace {

class BattleVideoTest : public test::BattleScreenTest {
 protected:
  BattleVideoTest() {
    auto fake = std::make_unique<test::FakeVideoAdsService>();
    service = fake.get();
    rig.engine.Service<VideoAdsPlatform>().Install(AdsMode::Demo, std::move(fake));
  }
  // The ads manager asks for its first video after two seconds; the service delivers one.
  std::shared_ptr<test::FakeAd> LoadVideo() {
    service->FinishInitializing();
    rig.Seconds(2.5);
    auto ad = service->Answer(AdKind::Rewarded);
    rig.Frames(1);
    return ad;
  }
  void Watch(test::FakeAd& ad) {
    ad.EarnReward();
    ad.Closed();
    rig.Frames(2);
  }
  PopupNoticeWithPriceController* priced() { return PopupNoticeWithPriceController::instance(rig.engine); }
  bool Offered(Button* b) { return b->gameObject().activeInHierarchy() && b->interactable(); }

  test::FakeVideoAdsService* service = nullptr;
};

TEST_F(BattleVideoTest, TheFreeStoneRefreshNeedsAReadyVideoRefillsWithoutDiamondsAndComesOncePerBattle) {
  StartBattle();
  rig.data().SetDiamond(3);
  PSGameLogicHandler& logic = *rig.manager->logicHandler;
  // Counts the refills the panel asks of the machine (the battle's first one is under way).
  int refills = 0;
  panel->refillMachine = [&, fill = panel->refillMachine](std::vector<StoneType> types) {
    ++refills;
    fill(std::move(types));
  };
  // No video yet: the "Free" button shows but cannot be pressed.
  panel->OnRefreshClicked();
  rig.Seconds(0.5);
  ASSERT_TRUE(priced()->isOpen());
  EXPECT_EQ(priced()->txtVideoTitle->text(), "Free");
  EXPECT_FALSE(Offered(priced()->btnVideo));
  priced()->OnButtonVideoClick();
  rig.Seconds(0.5);
  EXPECT_TRUE(panel->isResetByVideoAvailable);
  EXPECT_EQ(refills, 0);
  priced()->onButtonCancelClick();
  rig.Seconds(0.5);

  auto ad = LoadVideo();
  ASSERT_TRUE(ad);
  panel->OnRefreshClicked();
  rig.Seconds(0.5);
  ASSERT_TRUE(Offered(priced()->btnVideo));
  rig.Click(&priced()->btnVideo->gameObject());
  EXPECT_EQ(ad->shows, 1);
  EXPECT_EQ(refills, 0);  // nothing before the reward
  Watch(*ad);
  rig.Seconds(0.5);
  EXPECT_FALSE(panel->isResetByVideoAvailable);
  EXPECT_EQ(refills, 1);
  EXPECT_TRUE(logic.refilling());
  EXPECT_EQ(logic.stoneTypesCounterEnemy, panel->playerDamageBonusStoneTypes);
  EXPECT_EQ(rig.data().Diamond(), 3);
  // The next refresh of this battle costs diamonds only.
  panel->OnRefreshClicked();
  rig.Seconds(0.5);
  ASSERT_TRUE(priced()->isOpen());
  EXPECT_FALSE(priced()->btnVideo->gameObject().activeSelf());
}

TEST_F(BattleVideoTest, TheFreeBoostNeedsAReadyVideoAndStartsABoostThatIsStillIdleWhenTheRewardComes) {
  StartBattle();
  PopupBoostController* popup = battle->boostPopup.get();
  BoostActions::Start(BoostType::DoubleDamage);
  rig.data().battleData->FindBoostData(BoostType::Strength)->quantity = 1;
  panel->OnBoostClicked();
  rig.Seconds(0.5);
  ASSERT_TRUE(popup->isOpen());
  EXPECT_FALSE(popup->watchVideoForBoostContainer->activeSelf());
  EXPECT_FALSE(panel->btnBoostAdsIcon->activeSelf());

  auto ad = LoadVideo();
  ASSERT_TRUE(ad);
  rig.Seconds(1.1);  // the open popup and the battle's button look again every second
  ASSERT_TRUE(popup->watchVideoForBoostContainer->activeSelf());
  EXPECT_TRUE(panel->btnBoostAdsIcon->activeSelf());
  rig.Click(&popup->btnWatchVideo->gameObject());
  EXPECT_EQ(ad->shows, 1);
  // While the video plays, Strength is started from the stock: only Speed is left idle.
  ASSERT_EQ(BoostActions::Use(BoostType::Strength), BoostActions::Result::Started);
  Watch(*ad);
  EXPECT_TRUE(BoostActions::IsRunning(BoostType::Speed));
  EXPECT_EQ(BoostActions::Stock(BoostType::Speed), 0);
  EXPECT_EQ(rig.data().battleData->lastTimeShowWatchVideoForBoost, DataManager::Context().Now());
  EXPECT_TRUE(panel->fuzzletPlayer->speedBoost->activeSelf());
  // Everything runs now: no offer, in the popup or on the button.
  rig.Seconds(1.1);
  EXPECT_FALSE(popup->watchVideoForBoostContainer->activeSelf());
  EXPECT_FALSE(panel->btnBoostAdsIcon->activeSelf());
}

TEST_F(BattleVideoTest, ADefeatedFighterIsOfferedTheHealVideoAndCancellingReturnsToTheChoice) {
  fighter->isDefeated = true;
  fighter->defeatTime = DataManager::Context().Now();
  const std::vector<StoneType> enemyTypes = rig.catalog->fuzzletInfos.Find(enemyId)->types;
  std::optional<std::pair<int, StoneType>> chosen;
  PopupSelectFuzzletToBattleController* choice = battle->selection.get();
  battle->openFighterSelection(enemyTypes, [&](int i, StoneType t) { chosen.emplace(i, t); }, nullptr);
  rig.Seconds(0.5);
  ASSERT_TRUE(choice->isOpen());
  EXPECT_EQ(choice->imgHeart[1]->sprite(), PopupSelectFuzzletToBattleController::sprDefeatedHeart);
  EXPECT_FALSE(choice->btnRemove[0]->gameObject().activeSelf());  // an empty slot has no button

  rig.Click(&choice->btnRemove[1]->gameObject());
  rig.Seconds(0.5);
  ASSERT_TRUE(priced()->isOpen());
  EXPECT_EQ(priced()->txtMessage->text(),
            fighter->info()->fuzzletNane + "'s heart is broken. Recover it and battle now?");
  EXPECT_FALSE(Offered(priced()->btnVideo));  // no video yet
  priced()->onButtonCancelClick();
  rig.Seconds(0.5);
  EXPECT_FALSE(chosen);
  ASSERT_TRUE(choice->isOpen());
  EXPECT_EQ(choice->defenderTypes, enemyTypes);

  auto ad = LoadVideo();
  ASSERT_TRUE(ad);
  rig.Click(&choice->btnRemove[1]->gameObject());
  rig.Seconds(0.5);
  ASSERT_TRUE(Offered(priced()->btnVideo));
  rig.Click(&priced()->btnVideo->gameObject());
  Watch(*ad);
  rig.Seconds(0.5);
  EXPECT_FALSE(fighter->isDefeated);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->first, 1);
  const std::vector<StoneType>& own = fighter->info()->types;
  EXPECT_NE(std::find(own.begin(), own.end(), chosen->second), own.end());
}

}  // namespace
}  // namespace fz
