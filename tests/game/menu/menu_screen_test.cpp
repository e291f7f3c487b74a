// The menu screen in its scene: the music, the ports, the character on the island, the
// counters, the side menu's buttons and badges, the play button, the quit dialog, the stone
// badge and the once-a-run more-games popup.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CorePorts.h"
#include "game/creatures/CreaturePorts.h"
#include "game/data/SaveFile.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/machine/RewardEffects.h"
#include "game/menu/MenuScreenRig.h"
#include "game/menu/PopupMoreGameController.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupPorts.h"
#include "support/LogCapture.h"

namespace fz {
namespace {

using test::MenuScreenRig;
using Popup = MenuScreenMainUIController::Popup;

// Opens the menu scene on a rig, changes the player's data, and checks the labels, badges, popups,
// sounds and scene changes that result. Data set before Open is what the screen meets on arrival,
// while data changed later needs a refresh, a closing popup or some passing time to show. Several
// tests go on to another scene, after which pointers into the menu must no longer be used. In this
// first test the battle mode and its music are set before Open, so arriving at the menu has to
// replace the music.
TEST(MenuScreenTest, ReachedFromTheMiddleOfABattleItPlaysTheMenuMusic) {
  MenuScreenRig rig;
  auto& sound = rig.engine.Service<SoundManager>();
  PSGameManager::gamePlayMode() = GamePlayMode::Battle;
  sound.PlayMusic("BattleBGMusic");
  rig.Open();
  EXPECT_EQ(sound.currentMusic(), "BGMusic");
  EXPECT_TRUE(sound.IsPlaying("BGMusic"));
  EXPECT_FALSE(sound.IsPlaying("BattleBGMusic"));
}

TEST(MenuScreenTest, TheMenusPartsAreThePortsWhileItLivesAndTheDefaultsAfter) {
  MenuScreenRig rig;
  // An empty scene attaches no ports of its own, so what is found there is what the menu left
  // behind.
  rig.engine.scenes().Register("Elsewhere", [](Scene&) {});
  rig.Open();
  CreaturePorts& ports = rig.engine.Service<CreaturePorts>();
  // The casts give the address of the port part inside the larger object, which is the address the
  // port holds.
  EXPECT_EQ(&ports.hud.get(), static_cast<HudPort*>(rig.ui));
  EXPECT_EQ(&ports.flights.get(), static_cast<RewardFlightPort*>(rig.manager));
  EXPECT_EQ(&rig.engine.Service<PopupPorts>().mask.get(), static_cast<InteractionMaskPort*>(rig.manager));
  EXPECT_TRUE(rig.engine.Service<CorePorts>().shop.attached());
  // The coin shop opens from anywhere on the menu, on its gold tab.
  EXPECT_TRUE(rig.engine.Service<CorePorts>().shop->openMenuScreenShop(CorePorts::kShopTabGold, nullptr));
  rig.Seconds(0.5);
  EXPECT_TRUE(rig.Active("PopupShop"));
  // The shop is closed first, so the scene is left with no popup open.
  rig.BackKey();
  rig.Seconds(0.5);

  ASSERT_TRUE(rig.engine.scenes().LoadSceneNow("Elsewhere"));
  rig.Frames(1);
  // A port still attached here would lead callers to a menu that has been destroyed.
  EXPECT_FALSE(ports.hud.attached() || ports.flights.attached() || rig.engine.Service<PopupPorts>().mask.attached() ||
               rig.engine.Service<CorePorts>().shop.attached());
  EXPECT_EQ(MenuScreenManager::Instance(), nullptr);
  // A back key handler left in this list would call into the old screen.
  EXPECT_TRUE(rig.backKey->onKeyBackClicked.empty());
}

TEST(MenuScreenTest, AGoldFlightLandsOnTheMenusGoldCounter) {
  MenuScreenRig rig;
  rig.Open();
  auto* fx = rig.manager->effects.get();
  ASSERT_NE(fx, nullptr);
  // The flight has to aim at the menu's own counter and button, as the same effects also serve the
  // play screen.
  EXPECT_EQ(fx->targets.iconGold.get(), rig.ui->iconGold);
  EXPECT_EQ(fx->targets.btnBag.get(), &rig.ui->btnBag->gameObject());
  int landed = 0;
  // Ten coins, a frame apart, a second each.
  rig.engine.Service<CreaturePorts>().flights->ShowEffectItemFlying(3, ItemType::Gold, {0, -3, 0}, [&] { ++landed; });
  rig.Frames(2);
  EXPECT_GT(fx->flyingCount(), 0);
  EXPECT_EQ(landed, 0);
  // The last of the ten coins starts nine frames after the first and flies for a second, so 1.5 s
  // covers the whole flight.
  rig.Seconds(1.5);
  EXPECT_EQ(landed, 1);
  rig.Frames(1);
  EXPECT_EQ(fx->flyingCount(), 0);
  EXPECT_GT(rig.audio->CountPlayed("receiveCoin"), 0);
}

TEST(MenuScreenTest, TheEquippedCharacterStandsOnTheIslandAndAnUnknownOneIsSkipped) {
  {
    MenuScreenRig rig;
    const CharacterInfo& second = rig.catalog->characterInfos.characterInfos.at(1);
    // The character is unlocked as well as equipped, as it would be for a player who owns it.
    rig.data().characterData->unlockedCharacter.push_back(second.id);
    rig.data().characterData->equipedCharacter = second.id;
    rig.Open();
    GameObject* figure = rig.manager->equipedCharacter.get();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->transform().parent(), &rig.manager->equipedCharacterPlaceHolder->transform());
    auto* art = figure->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->sprite(), second.figure);
    // It stands among the walkers: its depth follows its height.
    const Vec3 at = figure->transform().position();
    EXPECT_FLOAT_EQ(at.z, at.y / 10);
    // A new character from the gacha replaces it.
    rig.data().characterData->equipedCharacter = rig.catalog->characterInfos.characterInfos.at(0).id;
    // Called through the port, the way code outside the menu reaches it.
    rig.engine.Service<CreaturePorts>().hud->RefreshEquipedCharacter();
    // Gives the old figure a frame to go away before the children are counted.
    rig.Frames(1);
    EXPECT_EQ(rig.manager->equipedCharacter->GetComponentInChildren<SpriteRenderer>()->sprite(),
              rig.catalog->characterInfos.characterInfos.at(0).figure);
    // One child shows that the new figure replaced the old one and was not added beside it.
    EXPECT_EQ(rig.manager->equipedCharacterPlaceHolder->transform().childCount(), 1u);
  }
  {
    // The first rig is gone by now, since its block has ended. An id missing from the catalogue
    // must leave the place empty and log one warning that names it.
    MenuScreenRig rig;
    // In place before Open, because the warning is logged while the screen is being built.
    test::LogCapture log;
    rig.data().characterData->equipedCharacter = 424242;
    rig.Open();
    EXPECT_EQ(rig.manager->equipedCharacter.get(), nullptr);
    EXPECT_EQ(rig.manager->equipedCharacterPlaceHolder->transform().childCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "424242"), 1);
  }
}

// The counter's bar divided whole numbers: it stood empty until every species was found.
TEST(MenuScreenTest, TheCollectionCounterShowsFoundOverAllAndItsBarTheShare) {
  MenuScreenRig rig;
  // Three found creatures give the text 3/all, and the bar must show the same fraction.
  rig.data().unlockedFuzzlets = {1, 9, 18};
  rig.Open();
  const int all = static_cast<int>(rig.catalog->fuzzletInfos.fuzzletInfos.size());
  EXPECT_EQ(rig.ui->txtFuzzletCount->text(), "3/" + std::to_string(all));
  EXPECT_FLOAT_EQ(rig.ui->sliderFuzzletCount->value(), 3.0f / static_cast<float>(all));
  // With no creatures in the catalogue the share is 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(MenuScreenMainUIController::CollectionShare(0, 0), 0);
  EXPECT_FLOAT_EQ(MenuScreenMainUIController::CollectionShare(5, 5), 1);
}

TEST(MenuScreenTest, TheTopBarShowsTheGoldAndDiamondsAndCountsUpWhenTheyChange) {
  MenuScreenRig rig;
  // Added before Open, so the labels must show the amounts on arrival without counting up to them.
  rig.data().AddItem(ItemType::Gold, 250);
  rig.data().AddItem(ItemType::Diamond, 7);
  rig.Open();
  EXPECT_EQ(rig.ui->txtGold->text(), "250");
  EXPECT_EQ(rig.ui->txtDiamond->text(), "7");
  rig.data().AddItem(ItemType::Gold, 50);
  // With true the label counts up: after 0.25 s it has not reached 300, and after 0.65 s it has.
  rig.ui->RefreshTopBar(true);
  rig.Seconds(0.25);
  EXPECT_NE(rig.ui->txtGold->text(), "300");
  rig.Seconds(0.4);
  EXPECT_EQ(rig.ui->txtGold->text(), "300");
  EXPECT_EQ(rig.ui->txtDiamond->text(), "7");
}

TEST(MenuScreenTest, EachSideMenuButtonOpensItsPopupAndFoldsTheMenuAsThePlayScreensDo) {
  struct Case {
    Popup popup;
    const char* opens;
    bool folds;
  };
  const Case cases[] = {
      {Popup::StoneShop, "PopupBagShopStone", true}, {Popup::Gallery, "PopupGallery", true},
      {Popup::Spinner, "PopupSpinner", true},        {Popup::Mission, "PopupMission", false},
      {Popup::Character, "PopupCharacter", true},    {Popup::Setting, "PopupSetting", true},
      {Popup::ShopGold, "PopupShop", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens);
    // A fresh rig for each button keeps an open popup or a folded menu from carrying over into the
    // next case.
    MenuScreenRig rig;
    rig.Open();
    ASSERT_TRUE(rig.ui->HasPopupOpener(c.popup));
    EXPECT_EQ(MenuScreenMainUIController::FoldsMenu(c.popup), c.folds);
    // The menu is unfolded first, so that folding it again can be seen.
    rig.ui->OnShowMenuClick();
    rig.Click(&rig.ui->ButtonOf(c.popup)->gameObject());
    rig.Seconds(0.6);
    EXPECT_TRUE(rig.Active(c.opens));
    // Mission is the one row that leaves the menu unfolded.
    EXPECT_EQ(rig.ui->isButtonsShowed, !c.folds);
    EXPECT_GT(rig.audio->CountPlayed("buttonClick"), 0);
    rig.BackKey();
    rig.Seconds(0.6);
    EXPECT_FALSE(rig.Active(c.opens)) << "the back key closes it";
  }
}

// The defaulted comparison covers all eight flags, so a badge added here is compared without
// further code.
struct BadgeView {
  bool freeSpin, showMenuNoti, hasNewCharacter, missionAvailable, spinNoti, characterNoti, missionNoti, galleryNoti;
  bool operator==(const BadgeView&) const = default;
};
// A template, because the menu's and the play screen's controllers are both passed in and it needs
// just the badge members they have in common. The list below must keep the order of BadgeView's
// fields: they are all bool, so a swap would still compile.
template <class Display>
BadgeView Badges(const Display& d) {
  // A badge object that does not exist counts as switched off.
  auto on = [](const GameObject* o) { return o && o->activeSelf(); };
  return {on(d.btnFreeSpin),   on(d.btnShowMenuNoti), on(d.btnHasNewCharacter), on(d.btnMissionAvalable),
          on(d.btnSpinNoti),   on(d.btnCharacterNoti), on(d.btnMissionNoti),   on(d.btnGalleryNoti)};
}

TEST(MenuScreenTest, TheBadgesMatchThePlayScreens) {
  // The change is made before Open, so both screens find it already there when they are built.
  struct Case {
    const char* what;
    std::function<void(DataManager&)> set;
  };
  const Case cases[] = {
      {"a free spin today", [](DataManager& d) { d.spinnerData->spinnedCount = 0; }},
      {"a video spin", [](DataManager& d) {
         d.spinnerData->spinnedCount = 1;
         d.spinnerData->haveNewSpinVideo = true;
       }},
      {"nothing new", [](DataManager& d) {
         // The count of 1 uses up the free spin, which would otherwise light a badge in this case.
         d.spinnerData->spinnedCount = 1;
         d.spinnerData->haveNewSpinVideo = false;
       }},
      {"an unviewed character", [](DataManager& d) {
         d.spinnerData->spinnedCount = 1;
         d.characterData->unlockedCharacter.push_back(GameInformation::Instance()->characterInfos.characterInfos.at(1).id);
       }},
      {"a claimable mission", [](DataManager& d) {
         // The missions have to be generated first, otherwise there may be no front element to
         // complete.
         d.missionData->CheckAndGenerateMissions();
         auto& m = d.missionData->missions.front();
         m->currentValue = m->valueTarget;
         m->isReceived = false;
       }},
      {"an unviewed creature", [](DataManager& d) { d.unlockedFuzzlets.push_back(9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuScreenRig rig;
    c.set(rig.data());
    rig.Open();
    // Taken once folded and once open, because opening the menu can change which badges are lit.
    // The flags are copied as values, so they outlive the menu scene that is left below.
    const BadgeView menuFolded = Badges(*rig.ui);
    rig.ui->OnShowMenuClick();
    const BadgeView menuOpen = Badges(*rig.ui);
    ASSERT_TRUE(rig.engine.scenes().LoadSceneNow(PlayScreenScene::kName));
    rig.Frames(3);
    PlayScreenMainUIController* hud = PSGameManager::Instance()->uiController.get();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(Badges(*hud) == menuFolded);
    hud->OnShowMenuClick();
    EXPECT_TRUE(Badges(*hud) == menuOpen);
  }
}

TEST(MenuScreenTest, ClosingASidePopupRefreshesWhatItChanged) {
  MenuScreenRig rig;
  rig.Open();
  // Changed after Open, so the badge needs the explicit refresh that follows.
  rig.data().spinnerData->spinnedCount = 0;
  rig.ui->RefreshButtons();
  ASSERT_TRUE(rig.ui->btnFreeSpin->activeSelf());
  rig.ui->OnShowMenuClick();
  rig.Click(&rig.ui->ButtonOf(Popup::Spinner)->gameObject());
  rig.Seconds(0.6);
  // Plays the part of a spin made while the popup is open. No refresh is asked for this time, so
  // closing the popup has to bring it about.
  rig.data().spinnerData->spinnedCount = 1;
  rig.BackKey();
  rig.Seconds(0.6);
  EXPECT_FALSE(rig.ui->btnFreeSpin->activeSelf());
}

// A second press during the load logged a refused load; the play screen's back button stored
// the machine a second time.
TEST(MenuScreenTest, ThePlayButtonLoadsThePlayScreenOnceHoweverOftenItIsPressed) {
  MenuScreenRig rig;
  rig.Open();
  test::LogCapture log;
  rig.Click(&rig.ui->btnPlay->gameObject());
  rig.Click(&rig.ui->btnPlay->gameObject());
  rig.Click(&rig.ui->btnPlay->gameObject());
  // Loading takes several frames. The limit of 240 turns a load that never ends into a failed
  // check.
  for (int i = 0; i < 240 && rig.engine.scenes().activeSceneName() != PlayScreenScene::kName; ++i) rig.Frames(1);
  EXPECT_EQ(rig.engine.scenes().activeSceneName(), PlayScreenScene::kName);
  EXPECT_EQ(log.Count(LogLevel::Warning, "still loading"), 0);
  // The new scene can be active while the loader is still at work, so the back button is not
  // pressed until it has finished.
  for (int i = 0; i < 120 && SceneLoader::isLoading(); ++i) rig.Frames(1);
  // And back: the back button twice, one load.
  PlayScreenMainUIController* hud = PSGameManager::Instance()->uiController.get();
  hud->OnBackClicked();
  hud->OnBackClicked();
  for (int i = 0; i < 240 && rig.engine.scenes().activeSceneName() != MenuScreenScene::kName; ++i) rig.Frames(1);
  EXPECT_EQ(rig.engine.scenes().activeSceneName(), MenuScreenScene::kName);
  // The log has been kept since before the first press, so this covers both directions.
  EXPECT_EQ(log.Count(LogLevel::Warning, "still loading"), 0);
}

TEST(MenuScreenTest, TheBackKeyAsksBeforeQuittingAndOkaySavesFirst) {
  struct Case {
    bool okay;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.okay ? "Okay" : "Cancel");
    MenuScreenRig rig;
    rig.Open();
    // Gold added after Open lives in memory, so the file tells whether Okay saved it.
    rig.data().AddItem(ItemType::Gold, 321);
    rig.BackKey();
    rig.Seconds(0.5);
    auto* notice = PopupNoticeController::instance(rig.engine);
    ASSERT_TRUE(notice->isOpen());
    EXPECT_EQ(notice->_title->text(), "Warning");
    EXPECT_EQ(notice->_message->text(), "Do you want to quit the game?");
    EXPECT_EQ(notice->_buttonOkTitle->text(), "Okay");
    EXPECT_EQ(notice->_buttonCancelTitle->text(), "Cancel");
    rig.Click(&(c.okay ? notice->_buttonOk : notice->_buttonCancel)->gameObject());
    rig.Seconds(0.5);
    EXPECT_FALSE(notice->isOpen());
    // Cancel must close the dialog without asking the engine to quit.
    EXPECT_EQ(rig.engine.quitRequested(), c.okay);
    std::string error;
    // Reads the file back from disk instead of looking at the live data. It must exist after
    // Cancel too, then with 0 gold.
    auto saved = SaveFile::Read(SaveFile(rig.player.dir.path()).savePath(), DataManager::PassPhrase(), &error);
    ASSERT_NE(saved, nullptr) << error;
    EXPECT_EQ(saved->Gold(), c.okay ? 321 : 0) << "Okay saves before it quits";
  }
}

TEST(MenuScreenTest, TheStoneBadgeShowsWhenTheShopRenewsItsOffer) {
  MenuScreenRig rig;
  rig.Open();
  rig.Seconds(0.5);
  // Marks the current offer as seen, so the badge has to be off until the offer is renewed.
  rig.data().bagShopStoneData->isCheckedNewPackages = true;
  rig.Seconds(3.1);
  EXPECT_FALSE(rig.ui->btnBagNewStonePackagesIndicator->activeSelf());
  // Moves the player's clock one past the refresh time, which the seconds stepped on the rig would
  // not reach. The wait that follows gives the screen time to notice.
  rig.player.Advance(rig.catalog->bagShopStoneInfo.timeToRefresh + 1);
  rig.Seconds(3.1);
  EXPECT_TRUE(rig.ui->btnBagNewStonePackagesIndicator->activeSelf());
}

TEST(MenuScreenTest, TheMoreGamesPopupOpensOncePerRunWhenThereAreGamesThatLeadSomewhere) {
  struct Case {
    const char* what;
    std::vector<PromotedGame> games;
    bool storeOpens;
    TutorialStage stage;
    bool shown;
    const char* link;  // the install button's, when shown
  };
  const PromotedGame web{"com.example.one", "One", "A game.", "icon/more_games", "https://example.com/one"};
  const PromotedGame storeOnly{"com.example.two", "Two", "Another.", "icon/more_games", ""};
  const Case cases[] = {
      {"no games", {}, false, TutorialStage::Done, false, ""},
      {"a game with a web page", {web}, false, TutorialStage::Done, true, "https://example.com/one"},
      {"a store-only game on a desktop", {storeOnly}, false, TutorialStage::Done, false, ""},
      {"a store-only game where the store opens", {storeOnly}, true, TutorialStage::Done, true,
       "market://details?id=com.example.two"},
      {"during the tutorial", {web}, false, TutorialStage::RefreshMachine, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The shown flag is static, yet a later row expects the popup again after an earlier one
    // showed it, so a new rig has to count as a new run.
    MenuScreenRig rig;
    // The games, the store setting and the tutorial stage are set before Open because the popup
    // decides on arrival.
    rig.catalog->promotedGames = c.games;
    // Decides whether a store-only game leads anywhere: with false nothing is left to show, with
    // true the link carries the game's id.
    rig.links().storeLinksLead = c.storeOpens;
    rig.data().tutorialStage = c.stage;
    rig.Open();
    rig.Seconds(0.6);
    auto* popup = rig.ui->popupMoreGameController.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->isOpen(), c.shown);
    // A visit that shows nothing, as during the tutorial, must not use up the one showing.
    EXPECT_EQ(MenuScreenMainUIController::didShowPopupMoreGame(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(popup->gameCount(), 1);
    EXPECT_EQ(popup->selectedLink(), c.link);
    rig.Click(&popup->gameContainers[0]->transform().Find("btnInstall")->gameObject());
    // Comparing the whole list shows that one press opens one link.
    EXPECT_EQ(rig.links().opened, std::vector<std::string>{c.link});
    rig.BackKey();
    rig.Seconds(0.6);
    EXPECT_FALSE(popup->isOpen());
    // Once a run: the next visit shows nothing.
    ASSERT_TRUE(rig.engine.scenes().LoadSceneNow(MenuScreenScene::kName));
    rig.Seconds(0.6);
    EXPECT_FALSE(MenuScreenManager::Instance()->mainUIController->popupMoreGameController->isOpen());
  }
}

TEST(MenuScreenTest, TheMoreGamesPopupShowsOneOfItsGamesAtRandom) {
  MenuScreenRig rig;
  rig.catalog->promotedGames = {
      {"com.example.a", "A", "", "icon/more_games", "https://example.com/a"},
      {"com.example.b", "B", "", "icon/more_games", "https://example.com/b"},
      {"com.example.c", "C", "", "icon/more_games", ""},  // leads nowhere here: left out
  };
  // Marked as shown already, so Open leaves the popup closed and the test can call Show itself.
  MenuScreenMainUIController::didShowPopupMoreGame() = true;
  rig.Open();
  auto* popup = rig.ui->popupMoreGameController.get();
  for (double draw : {0.0, 0.99}) {
    // Fixes the next random draw: 0.0 has to pick the first game and 0.99 the last of the two that
    // remain.
    rig.engine.random().ForceNext(draw);
    ASSERT_TRUE(popup->Show());
    // The third game is left out before the draw, so it can never be chosen.
    EXPECT_EQ(popup->gameCount(), 2);
    EXPECT_EQ(popup->gameIds, (std::vector<std::string>{"com.example.a", "com.example.b"}));
    const int chosen = draw == 0 ? 0 : 1;
    EXPECT_EQ(popup->selectedGame, chosen);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(popup->gameContainers[static_cast<size_t>(i)]->activeSelf(), i == chosen);
    auto* name = popup->gameContainers[static_cast<size_t>(chosen)]->transform().Find("txtName")->gameObject().GetComponent<Text>();
    EXPECT_EQ(name->text(), chosen == 0 ? "A" : "B");
    // Closed and given time to settle, so the second Show starts from a closed popup.
    popup->OnCloseClicked();
    rig.Seconds(0.6);
  }
}

}  // namespace
}  // namespace fz
