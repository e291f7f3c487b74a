// The characters: the popup on the play screen (pages, selection, equip, the badges), the
// gacha (its price, the last character, the mask and the back key while it draws, the checks
// made when the diamonds are taken) and the repair of an equipped id at start.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/SceneLoader.h"
#include "game/data/CharacterData.h"
#include "game/data/DataTestSupport.h"
#include "game/data/GameCatalog.h"
#include "game/economy/CharacterGacha.h"
#include "game/economy/PopupCharacterController.h"
#include "game/economy/PopupCharacterGachaRewardController.h"
#include "game/economy/PopupCharacterTabCharacterController.h"
#include "game/economy/PopupCharacterTabCharacterRowController.h"
#include "game/economy/PopupCharacterTabGachaController.h"
#include "game/machine/PlayScreenRig.h"
#include "game/ui/Constraints.h"

namespace fz {
namespace {

using Popup = PlayScreenMainUIController::Popup;
using test::PlayScreenRig;

// Clicks and simulated seconds drive the popup on a full play screen, and the tests read back both
// the widgets and the player data. A test sets ownership and diamonds first, then opens the popup,
// because the screen is drawn from that data. A draw starts with a click and settles only after
// kGachaSeconds of rig time, so the gacha tests change things in between and look at the balance,
// the owned list and the mask afterwards. The page arithmetic is called directly, and the repair
// tests need only a written save and a restart.
struct CharacterRig : PlayScreenRig {
  // The real machine: the equipped figure rides its claw.
  CharacterRig() {
    Open(3, true);
    Seconds(4);  // the machine's first fill: the HUD takes input again
    // Both popups are fetched before a test opens them, so the search is told to take inactive
    // objects too.
    popup = engine.FindObjectOfType<PopupCharacterController>(true);
    result = engine.FindObjectOfType<PopupCharacterGachaRewardController>(true);
  }
  CharacterData& characters() { return *data().characterData; }
  const std::vector<CharacterInfo>& all() { return catalog->characterInfos.characterInfos; }
  PopupCharacterTabCharacterController& tab() { return *popup->characterController; }
  PopupCharacterTabGachaController& gacha() { return *popup->gachaController; }
  void OpenPopup() {
    // The menu is unfolded before its character button is clicked, and the half second lets the
    // popup finish opening.
    hud->OnShowMenuClick();
    Click(&hud->ButtonOf(Popup::Character)->gameObject());
    Seconds(0.5);
  }
  // Every catalog character owned but the one at position keep.
  void OwnAllBut(size_t keep) {
    // The argument is a position in the catalog, not an id. Characters already owned are skipped
    // so that no id enters the list twice. Passing all().size() matches no position and so leaves
    // nothing out.
    for (size_t i = 0; i < all().size(); ++i)
      if (i != keep && !characters().Owns(all()[i].id)) characters().unlockedCharacter.push_back(all()[i].id);
  }
  // The toggle belongs to the popup, so the popup is opened first. The frame lets the tab change
  // take effect.
  void OpenGacha() {
    OpenPopup();
    popup->toggleGacha->SetIsOn(true);
    Frames(1);
  }
  void BackKey() {
    // The key is down for one frame and up for the next, so the press and the release are both
    // seen and no key stays held for later steps.
    engine.Service<Input>().InjectKey(Key::Escape, true);
    Frames(1);
    engine.Service<Input>().InjectKey(Key::Escape, false);
    Frames(1);
  }
  PopupCharacterController* popup = nullptr;
  PopupCharacterGachaRewardController* result = nullptr;
};

TEST(CharacterPopupTest, OpensOnTheEquippedCharactersPageWithItSelected) {
  CharacterRig rig;
  const int pageSize = rig.tab().pageSize();
  // With a single page the last character would sit on page 0 and the page checks below would
  // prove nothing.
  ASSERT_GT(static_cast<int>(rig.all().size()), pageSize);
  const CharacterInfo& last = rig.all().back();
  rig.characters().unlockedCharacter.push_back(last.id);
  rig.characters().viewedCharacter.push_back(last.id);
  rig.characters().equipedCharacter = last.id;
  rig.OpenPopup();
  ASSERT_TRUE(rig.popup->isOpen());
  // Pages count from zero and the last position is size - 1: with 8 characters and 6 to a page, 7
  // / 6 gives page 1.
  const int lastPage = static_cast<int>(rig.all().size() - 1) / pageSize;
  EXPECT_EQ(rig.tab().currentPage, lastPage);
  EXPECT_TRUE(rig.popup->toggleCharacterPages[static_cast<size_t>(lastPage)]->isOn());
  EXPECT_EQ(rig.tab().selectedCharacterId, last.id);
  EXPECT_EQ(rig.tab().txtName->text(), last.characterName);
  EXPECT_TRUE(rig.tab().equiped->activeSelf());
  // The equipped mark and the equip button exclude each other for the selected character.
  EXPECT_FALSE(rig.tab().btnEquip->gameObject().activeSelf());
  // One toggle per page, the rest hidden.
  const int pages = CharacterGacha::PageCount(static_cast<int>(rig.all().size()), pageSize);
  for (size_t i = 0; i < rig.popup->toggleCharacterPages.size(); ++i)
    EXPECT_EQ(rig.popup->toggleCharacterPages[i]->gameObject().activeSelf(), static_cast<int>(i) < pages) << i;
}

TEST(CharacterPopupTest, SlotsShowOwnedLockedAndUnviewedAndEquipPutsTheFigureOnTheClaw) {
  CharacterRig rig;
  const CharacterInfo& won = rig.all()[2];
  rig.characters().unlockedCharacter.push_back(won.id);  // won, not looked at yet
  rig.OpenPopup();
  // A row's index equals the catalog position only on the first page, which is the page shown
  // here.
  PopupCharacterTabCharacterRowController& row = *rig.tab().rows[2];
  EXPECT_FALSE(row.locked->activeSelf());
  EXPECT_TRUE(row.iconNotice->activeSelf());
  EXPECT_EQ(row.icon->color(), Color::White());
  PopupCharacterTabCharacterRowController& lockedRow = *rig.tab().rows[3];
  EXPECT_TRUE(lockedRow.locked->activeSelf());
  EXPECT_EQ(lockedRow.icon->color(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_FALSE(lockedRow.iconNotice->activeSelf());
  // The unlocked list was changed directly, so the badge is brought up to date by hand before it
  // is read.
  rig.hud->RefreshButtons();
  EXPECT_TRUE(rig.hud->btnHasNewCharacter->activeSelf());

  // A character not owned: the gacha hint, and it is not counted as looked at.
  rig.Click(&lockedRow.gameObject());
  EXPECT_TRUE(rig.tab().gachaToGotIt->activeSelf());
  EXPECT_FALSE(rig.tab().btnEquip->gameObject().activeSelf());
  // If a click on a locked character counted as a look, it would carry no notice once it was won.
  EXPECT_FALSE(rig.characters().HasViewed(rig.all()[3].id));

  rig.Click(&row.gameObject());
  // Selecting an owned character is what marks it as viewed, and that clears the notice on its
  // row.
  EXPECT_TRUE(rig.characters().HasViewed(won.id));
  EXPECT_FALSE(row.iconNotice->activeSelf());
  ASSERT_TRUE(rig.tab().btnEquip->gameObject().activeSelf());
  rig.Click(&rig.tab().btnEquip->gameObject());
  EXPECT_EQ(rig.characters().equipedCharacter, won.id);
  EXPECT_TRUE(rig.tab().equiped->activeSelf());
  EXPECT_EQ(rig.tab().equipedCharacterName->text(), won.characterName);
  ASSERT_TRUE(rig.manager->equipedCharacter);
  // The figure is recognised by its object name, built from the id: id 37 gives "Character 37".
  EXPECT_EQ(rig.manager->equipedCharacter->name(), "Character " + std::to_string(won.id));
  EXPECT_FALSE(rig.hud->btnHasNewCharacter->activeSelf());
}

TEST(CharacterGachaTest, DrawsTheOneCharacterLeftChargesAndEquipsFromTheResult) {
  CharacterRig rig;
  // With one character left the random draw has a single possible result, so the test can name the
  // winner in advance.
  rig.OwnAllBut(4);
  const int price = rig.catalog->characterInfos.gachaPrice;
  // The 7 on top of the price must be exactly what remains, so a wrong or repeated charge shows.
  rig.data().SetDiamond(price + 7);
  rig.OpenGacha();
  EXPECT_TRUE(rig.gacha().notFullPetContainer->activeSelf());
  EXPECT_EQ(rig.gacha().txtGachaPrice->color(), Color::White());
  rig.Click(&rig.gacha().btnGacha->gameObject());
  EXPECT_TRUE(rig.gacha().isRunning());
  EXPECT_EQ(rig.gacha().animState, "Gacha");
  EXPECT_EQ(rig.data().Diamond(), price + 7);  // taken when the draw ends
  // The extra 0.2 seconds carry the clock past the end of the draw, where the charge and the
  // unlock happen together.
  rig.Seconds(PopupCharacterTabGachaController::kGachaSeconds + 0.2);
  EXPECT_FALSE(rig.gacha().isRunning());
  EXPECT_EQ(rig.gacha().animState, "Idle");
  EXPECT_EQ(rig.data().Diamond(), 7);
  const CharacterInfo& last = rig.all()[4];
  EXPECT_TRUE(rig.characters().Owns(last.id));
  EXPECT_GT(rig.audio->CountPlayed("receiveGem"), 0);
  EXPECT_GT(rig.audio->CountPlayed("fuzzletEvolveSuccess"), 0);
  ASSERT_TRUE(rig.result->isOpen());
  EXPECT_EQ(rig.result->txtDescription->text(), last.characterName + "!");
  // The draw gave away the last character, so the tab has already switched to its nothing-left
  // state.
  EXPECT_TRUE(rig.gacha().fullPetContainer->activeSelf());
  // Winning a character is not the same as looking at it, so the new-character badge still has a
  // reason to show.
  EXPECT_FALSE(rig.characters().HasViewed(last.id));
  EXPECT_TRUE(rig.hud->btnCharacterNoti->activeSelf() || rig.hud->btnHasNewCharacter->activeSelf());

  // Equipping from the result popup also marks the character as viewed and moves the tab's
  // selection to it, as the checks below show.
  rig.Click(&rig.result->btnEquip->gameObject());
  rig.Seconds(0.5);
  EXPECT_EQ(rig.characters().equipedCharacter, last.id);
  EXPECT_TRUE(rig.characters().HasViewed(last.id));
  EXPECT_EQ(rig.tab().selectedCharacterId, last.id);
  ASSERT_TRUE(rig.manager->equipedCharacter);
  EXPECT_EQ(rig.manager->equipedCharacter->name(), "Character " + std::to_string(last.id));
}

TEST(CharacterGachaTest, TheBackKeyAndCloseDoNothingWhileItDrawsAndTheMaskGoesWithThePopup) {
  CharacterRig rig;
  rig.data().SetDiamond(500);
  rig.OpenGacha();
  rig.Click(&rig.gacha().btnGacha->gameObject());
  GameObject* mask = rig.Find("BlockInteractionMask");
  // The mask has to exist during the draw, or its absence at the end would prove nothing.
  ASSERT_NE(mask, nullptr);
  rig.BackKey();
  // The handler is called directly, so the refusal has to come from the code behind it and not
  // merely from the mask catching a click.
  rig.popup->OnCloseClick();
  rig.Frames(2);
  EXPECT_TRUE(rig.popup->isOpen());
  EXPECT_TRUE(rig.gacha().isRunning());
  // The popup goes anyway (its scene is left): the mask must not stay up.
  rig.popup->gameObject().SetActive(false);
  rig.Frames(1);
  EXPECT_FALSE(rig.gacha().isRunning());
  EXPECT_EQ(rig.Find("BlockInteractionMask"), nullptr);
  // The charge belongs to the end of the draw, so a draw cut short leaves the balance whole.
  EXPECT_EQ(rig.data().Diamond(), 500);
}

TEST(CharacterGachaTest, LeavingTheScreenDuringTheDrawLiftsTheMask) {
  CharacterRig rig;
  rig.data().SetDiamond(500);
  rig.OpenGacha();
  rig.Click(&rig.gacha().btnGacha->gameObject());
  ASSERT_NE(rig.Find("BlockInteractionMask"), nullptr);
  // Here the popup is taken down by a scene change and not by its own close path, and the mask has
  // to go all the same.
  SceneLoader::LoadLevel(rig.engine, "MenuScreen");
  rig.Frames(2);
  EXPECT_FALSE(rig.gacha().isRunning());
  EXPECT_EQ(rig.data().Diamond(), 500);
  EXPECT_EQ(rig.Find("BlockInteractionMask"), nullptr);
}

TEST(CharacterGachaTest, NothingIsChargedWhenTheDiamondsOrTheCharactersRanOutDuringTheDraw) {
  for (bool spendDiamonds : {true, false}) {
    SCOPED_TRACE(spendDiamonds ? "diamonds spent" : "last character given");
    CharacterRig rig;
    rig.OwnAllBut(5);
    const int price = rig.catalog->characterInfos.gachaPrice;
    // Exactly the price lets the draw start, and one diamond less is then enough to make it fail
    // at the end.
    rig.data().SetDiamond(price);
    rig.OpenGacha();
    rig.Click(&rig.gacha().btnGacha->gameObject());
    // The change comes after the click, so the checks made at the start have passed and only those
    // made at the end can stop the draw.
    if (spendDiamonds)
      rig.data().SetDiamond(price - 1);
    else
      rig.characters().unlockedCharacter.push_back(rig.all()[5].id);
    // Both values are taken after the change. In the second pass the list already holds the last
    // character, so adding it again would raise the size.
    const size_t owned = rig.characters().unlockedCharacter.size();
    const int diamonds = rig.data().Diamond();
    rig.Seconds(PopupCharacterTabGachaController::kGachaSeconds + 0.2);
    EXPECT_EQ(rig.data().Diamond(), diamonds);
    EXPECT_EQ(rig.characters().unlockedCharacter.size(), owned);
    EXPECT_FALSE(rig.result->gameObject().activeSelf());
    EXPECT_EQ(rig.Find("BlockInteractionMask"), nullptr);
  }
}

TEST(CharacterGachaTest, TooFewDiamondsDrawNothingAndEveryCharacterOwnedOffersNoDraw) {
  CharacterRig rig;
  rig.data().SetDiamond(1);
  rig.OpenGacha();
  EXPECT_EQ(rig.gacha().txtGachaPrice->color(), Constraints::NOT_ENOUGH_MONEY_COLOR);
  rig.Click(&rig.gacha().btnGacha->gameObject());
  EXPECT_FALSE(rig.gacha().isRunning());
  // The rig's player starts with one character, and that count must not move.
  EXPECT_EQ(rig.characters().unlockedCharacter.size(), 1u);
  EXPECT_EQ(rig.data().Diamond(), 1);

  rig.OwnAllBut(rig.all().size());
  // Ownership was changed directly, so the tab has to be told to look again.
  rig.gacha().Refresh();
  EXPECT_TRUE(rig.gacha().fullPetContainer->activeSelf());
  EXPECT_FALSE(rig.gacha().notFullPetContainer->activeSelf());
  rig.data().SetDiamond(500);
  // There are diamonds enough for a draw here, so only the lack of a character to win can refuse
  // it.
  rig.gacha().OnGachaClick();
  EXPECT_FALSE(rig.gacha().isRunning());
}

TEST(CharacterGachaTest, PageArithmeticNeverDividesByZero) {
  struct Case {
    int count, size, pages;
  };
  // The count is rounded up: 8 characters at 6 to a page need 2 pages and 6 need 1. A page size of
  // 0 gives no pages.
  for (const Case& c : {Case{8, 6, 2}, Case{6, 6, 1}, Case{0, 6, 0}, Case{8, 0, 0}, Case{1, 1, 1}})
    EXPECT_EQ(CharacterGacha::PageCount(c.count, c.size), c.pages) << c.count << "/" << c.size;
  EXPECT_EQ(CharacterGacha::PageOf(7, 6), 1);
  // A page size of zero or a negative position falls back to the first page.
  EXPECT_EQ(CharacterGacha::PageOf(7, 0), 0);
  EXPECT_EQ(CharacterGacha::PageOf(-1, 6), 0);
}

// The repair runs while the data is loaded, so these tests open no play screen.
class CharacterRepairTest : public datatest::DataFixture {};

TEST_F(CharacterRepairTest, AFinishedPlayersSaveWithEquippedIdZeroOpensOnTheFirstCharacter) {
  struct Case {
    const char* characters;
    int equipped;
    size_t owned;
  };
  // A valid choice stays, as in the last row, where 40 is kept although 37 comes first. Otherwise
  // the first owned character the catalog knows is equipped: in the third row 99 is dropped from
  // the list and 41 takes its place. With nothing owned, character 10 is given and equipped.
  const Case cases[] = {
      {R"({"equipedCharacter": 0})", 10, 1},                                              // nothing owned
      {R"({"equipedCharacter": 0, "unlockedCharacter": [37, 40], "viewedCharacter": [37]})", 37, 2},
      {R"({"equipedCharacter": 99, "unlockedCharacter": [99, 41], "viewedCharacter": []})", 41, 1},  // not in the catalog
      {R"({"equipedCharacter": 40, "unlockedCharacter": [37], "viewedCharacter": [37]})", 37, 1},    // not owned
      {R"({"equipedCharacter": 40, "unlockedCharacter": [37, 40], "viewedCharacter": [37]})", 40, 2}, // fine as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.characters);
    // Stage -1 makes this a finished player's save. The save at stage 0 below also owns nothing,
    // yet is given no character.
    WriteSaveJson(std::string(R"({"tutorialStage": -1, "characterData": )") + c.characters + "}");
    // The manager is taken anew from each restart, so the checks read what was just loaded.
    DataManager& d = Restart();
    EXPECT_EQ(d.characterData->equipedCharacter, c.equipped);
    EXPECT_TRUE(d.characterData->Owns(c.equipped));
    EXPECT_EQ(d.characterData->unlockedCharacter.size(), c.owned);
  }
  // A new player before the character choice keeps none.
  WriteSaveJson(R"({"tutorialStage": 0})");
  DataManager& fresh = Restart();
  EXPECT_TRUE(fresh.characterData->unlockedCharacter.isNone());
}

}  // namespace
}  // namespace fz
