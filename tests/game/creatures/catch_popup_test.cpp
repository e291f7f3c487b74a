// The catch popup and its replace step on a headless screen: where a caught creature goes,
// what releasing pays, the back key, the way back from every step of the replace, and that a
// hatched creature always ends placed, released or fought, exactly once.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/creatures/CreatureRig.h"
#include "game/ui/Constraints.h"
#include "support/TextInk.h"

namespace fz {
namespace {

// Drives the catch popup and the popups behind it by calling their click handlers and stepping
// time, then compares the saved data, the visible widgets and the rig's log of outside calls. A
// hatch opens the catch popup. From there the creature goes to a slot, to the bag as an orb, to a
// fight, or is released. With no place left the replace popup leads on to either the confirm or
// the unlock popup. The tests wait between clicks because popups hide and show over time.
class CatchPopupTest : public ::testing::Test, public test::CreatureRig {
 protected:
  void SetUp() override {
    // With the tutorial done the list of unlocked species decides what can be caught, so the ids
    // that the tests catch are put in it; 17 is left out on purpose.
    data->tutorialStage = TutorialStage::Done;
    data->didTutorialBattle = true;
    data->unlockedFuzzlets = List<int>{1, 2, 9};
  }
  // A popup that is on its way out can still be active, so being active is not enough to count as
  // shown.
  bool Shown(const PopupBaseController* p) const { return p->gameObject().activeSelf() && !p->isHiding; }
  bool ShownButton(const Button* b) const { return b->gameObject().activeSelf(); }
  int Finished() const { return Count("finished"); }
  // Ids in the three slots.
  std::vector<int> SlotIds() const {
    // An empty slot reads as id 0.
    std::vector<int> ids;
    for (const auto& f : data->fuzzletDatas) ids.push_back(f->fuzzletId);
    return ids;
  }
};

TEST_F(CatchPopupTest, CatchingWithAFreeSlotPutsTheCreatureThereWithItsArt) {
  Hatch(9);
  EXPECT_EQ(catchPopup->txtName->text(), "Drizzlet");
  EXPECT_EQ(catchPopup->imgFuzzlet->sprite(), "fuzzlet/9");
  EXPECT_EQ(audio->CountPlayed("congrats"), 1);
  // The popup holds one back key handler while it is up. The count must be 0 again at the end, or
  // a later press would reach a popup that is gone.
  EXPECT_EQ(backKeys(), 1u);

  catchPopup->OnCatchClicked();
  Seconds(0.5);
  EXPECT_FALSE(catchPopup->gameObject().activeSelf());
  // Slot 0 is passed over although it comes first: the rig starts with the outer slots locked, so
  // the middle one is the first free slot.
  EXPECT_EQ(SlotIds(), (std::vector<int>{0, 9, 0}));
  // One history entry, as the creature starts at level 1.
  EXPECT_EQ(data->fuzzletDatas[1]->oldHps.size(), 1u);
  EXPECT_TRUE(Slot(1).gameObject().activeSelf());
  EXPECT_EQ(Slot(1).icon->sprite(), "fuzzlet/9");
  EXPECT_EQ(Finished(), 1);
  EXPECT_EQ(backKeys(), 0u);
}

TEST_F(CatchPopupTest, TheCatchButtonNeedsAnUnlockedSpeciesOnlyAfterTheTutorial) {
  struct Case {
    TutorialStage stage;
    int id;
    bool shown;
  };
  // Species 17 is not unlocked: both tutorial stages allow it, the finished tutorial does not,
  // while 9 stays allowed.
  for (Case c : {Case{TutorialStage::Grab1stEgg, 17, true}, {TutorialStage::RefreshMachine, 17, true},
                 {TutorialStage::Done, 17, false}, {TutorialStage::Done, 9, true}}) {
    SCOPED_TRACE(c.id);
    data->tutorialStage = c.stage;
    Hatch(c.id);
    EXPECT_EQ(ShownButton(catchPopup->btnCatch), c.shown);
    EXPECT_TRUE(ShownButton(catchPopup->btnRelease));
    EXPECT_FALSE(ShownButton(catchPopup->btnOkey));
    // A refused catch must leave the choice open, otherwise the release below would be ignored and
    // the count of 4 finished hatches would not be reached.
    if (!c.shown) catchPopup->OnCatchClicked();  // refused: the button is hidden
    catchPopup->OnReleaseClicked();
    Seconds(0.5);
  }
  EXPECT_EQ(Finished(), 4);
  EXPECT_EQ(SlotIds(), (std::vector<int>{0, 0, 0}));
}

TEST_F(CatchPopupTest, WithTheOuterSlotsLockedAndTheMiddleFullBuyingASlotPlacesTheCreatureThere) {
  // The only open slot is taken. As locked slots remain, the decision is to replace, whatever room
  // the bag has.
  Put(1, 2);
  data->SetDiamond(100);
  data->SetGold(7);
  Hatch(9);
  catchPopup->OnCatchClicked();
  Seconds(0.5);
  ASSERT_TRUE(Shown(removePopup));
  EXPECT_TRUE(removePopup->btnRemove1->gameObject().GetComponentInChildren<Text>() != nullptr);

  // Slot 0 is locked, so choosing it asks for a purchase instead of asking whom to release.
  removePopup->OnRemoveClicked(0);
  Seconds(0.5);
  ASSERT_TRUE(Shown(unlockPopup));
  EXPECT_EQ(unlockPopup->txtPrice->text(), "20");
  unlockPopup->OnOkClicked();
  Seconds(0.5);
  // 100 - 20 = 80. Gold stays at 7 because a bought slot had no creature to pay for.
  EXPECT_EQ(data->Diamond(), 80);
  EXPECT_EQ(data->Gold(), 7);
  EXPECT_EQ(Count("gold"), 0);
  EXPECT_EQ(SlotIds(), (std::vector<int>{9, 2, 0}));
  EXPECT_TRUE(data->fuzzletDatas[0]->isUnlocked);
  EXPECT_EQ(Finished(), 0);  // a second after placing
  // Brings the time since the purchase to 1.3 s, past the one second delay.
  Seconds(0.8);
  EXPECT_EQ(Finished(), 1);
  EXPECT_TRUE(Slot(0).gameObject().activeSelf());
  EXPECT_EQ(backKeys(), 0u);
}

TEST_F(CatchPopupTest, WithEverySlotFullTheCreatureBecomesAnOrbAndFliesToTheOneEmptyBagCell) {
  // All three slots have to be open and full; one locked slot would lead to the replace step
  // instead of the bag.
  Put(0, 1);
  Put(1, 2);
  Put(2, 1);
  FillBagExcept(30);
  Hatch(9);
  catchPopup->OnCatchClicked();
  // Two frames are enough to start the orb animation but not to finish it, so input is masked and
  // the flight has not begun.
  Frames(2);
  EXPECT_EQ(Count("mask on"), 1);
  EXPECT_TRUE(catchPopup->imgFuzzletAnimator->IsName("TurnToOrb"));
  EXPECT_EQ(Count("to bag"), 0);
  // The flight to the bag starts only when the clip has run its length, and the mask is lifted
  // then.
  Seconds(catchPopup->turnToOrbClip);
  EXPECT_EQ(Count("to bag Drizzlet"), 1);
  EXPECT_EQ(Count("mask off"), 1);
  EXPECT_FALSE(catchPopup->imgYellowCircle->activeSelf());
  Seconds(0.6);
  FuzzletData& cell = *data->fuzzletBagData->slotDatas[30]->fuzzletData;
  EXPECT_EQ(cell.fuzzletId, 9);
  // A creature put in a bag cell starts at level 1.
  EXPECT_EQ(cell.Level(), 1);
  EXPECT_EQ(Finished(), 1);
  EXPECT_EQ(SlotIds(), (std::vector<int>{1, 2, 1}));
}

// The picture is drawn with the popup's own fade, from its first frame on, and again after
// it last turned into an orb.
TEST_F(CatchPopupTest, ThePictureFadesInWithThePopup) {
  Renderer& renderer = engine.Service<Renderer>();
  renderer.LoadAssets(FUZZLET_ASSET_DIR);
  // Builds the frame's draw list and returns the opacity of the first item with this sprite, so
  // the test measures what would be drawn rather than what a widget claims.
  auto fadeOf = [&](const std::string& sprite) {
    DrawList list;
    renderer.BuildFrame(list);
    for (const DrawItem& it : list.items())
      if (it.sprite && it.sprite->name == sprite) return it.color.a;
    return 0.0f;  // not drawn: see-through
  };
  auto expectFadeInTogether = [&](int id) {
    // Show is called directly and the frames are stepped one at a time, so the very first frame is
    // compared too.
    catchPopup->Show(Info(id), PopupCatchController::State::NewlyCatched, false);
    const std::string picture = "fuzzlet/" + std::to_string(id);
    float window = 0;
    for (int frame = 0; frame < 20; ++frame) {
      SCOPED_TRACE(frame);
      Frames(1);
      window = fadeOf("ui/popup");
      // The picture may differ from the popup window by at most 0.01 in any of the 20 frames.
      EXPECT_NEAR(fadeOf(picture), window, 0.01f);
    }
    // Full opacity at the end proves that the fade really ran. Without this check, two sprites
    // that are never drawn would agree at 0 and pass.
    EXPECT_FLOAT_EQ(window, 1.0f);
  };
  Put(0, 1);
  Put(1, 2);
  Put(2, 1);
  FillBagExcept(30);
  expectFadeInTogether(9);
  catchPopup->OnCatchClicked();  // to the bag, as an orb
  Seconds(catchPopup->turnToOrbClip + 1);
  ASSERT_EQ(Finished(), 0);  // Show above set no onFinished
  ASSERT_FALSE(Shown(catchPopup));
  // The second showing comes after the orb animation has changed the picture, and must fade in
  // just like the first. Another id makes sure that the new picture is the one measured.
  expectFadeInTogether(2);
}

TEST_F(CatchPopupTest, WithEverySlotAndTheBagFullCatchingOpensTheReplaceStep) {
  Put(0, 1);
  Put(1, 2);
  Put(2, 1);
  // -1 leaves no cell empty, the one difference from the setup in which the creature flies to the
  // bag.
  FillBagExcept(-1);
  Hatch(9);
  catchPopup->OnCatchClicked();
  Seconds(0.5);
  EXPECT_TRUE(Shown(removePopup));
  EXPECT_EQ(Count("to bag"), 0);
}

// A locked slot of the replace step once drew its diamond over its price.
TEST_F(CatchPopupTest, ALockedSlotOfTheReplaceStepShowsItsDiamondClearOfItsPrice) {
  Renderer& renderer = engine.Service<Renderer>();
  renderer.LoadAssets(FUZZLET_ASSET_DIR);
  Put(1, 2);
  // The outer slots are locked explicitly, since the layout of a locked slot is what is measured
  // here.
  data->fuzzletDatas[0]->isUnlocked = false;
  data->fuzzletDatas[2]->isUnlocked = false;
  FillBagExcept(-1);
  Hatch(9);
  catchPopup->OnCatchClicked();
  Seconds(1);
  ASSERT_TRUE(Shown(removePopup));
  for (Button* slot : {removePopup->btnRemove1, removePopup->btnRemove3}) {
    SCOPED_TRACE(slot->gameObject().name());
    GameObject* diamond = nullptr;
    Text* label = nullptr;
    // The price label is a direct child of the slot button, while the diamond sits one level
    // deeper, under "lock".
    for (Transform* c : slot->transform().children()) {
      if (c->gameObject().name() == "label") label = c->gameObject().GetComponent<Text>();
      if (c->gameObject().name() == "lock")
        for (Transform* l : c->children())
          if (l->gameObject().name() == "Diamond") diamond = &l->gameObject();
    }
    // Everything after this line dereferences both pointers, so a renamed or hidden widget must
    // stop the test here.
    ASSERT_TRUE(diamond && label && diamond->activeInHierarchy());
    const std::string price = label->text();
    EXPECT_EQ(price, "20");
    Rect icon = UiSystem::ScreenBounds(RectTransform::Of(*diamond));
    // The wider "9999" is measured as well as the real price, so that a higher price in the
    // catalog would also keep clear of the icon.
    for (const std::string& shown : {price, std::string("9999")}) {
      auto ink = test::TextInk(renderer, *label, shown);
      ASSERT_TRUE(ink) << shown;
      // Compares the drawn glyphs, not the label's box: with an icon at y 100 and 40 high, the ink
      // may start at 140 at the earliest.
      EXPECT_GE(ink->y, icon.y + icon.h) << shown << " is under the diamond";
    }
  }
}

TEST_F(CatchPopupTest, ReplacingPaysTheReleasedCreaturesPriceNotTheNewOnes) {
  Put(0, 1);
  Put(1, 2, 4);  // Cindercurl sells for 25, Drizzlet for 13
  Put(2, 1);
  FillBagExcept(-1);
  data->SetGold(100);
  Hatch(9);
  catchPopup->OnCatchClicked();
  Seconds(0.5);
  // Slot 1 is occupied, so this choice leads to the question about releasing rather than to a
  // purchase.
  removePopup->OnRemoveClicked(1);
  Seconds(0.5);
  ASSERT_TRUE(Shown(confirmPopup));
  EXPECT_EQ(confirmPopup->txtDescription->text(), "Do you want to release Cindercurl!");
  EXPECT_EQ(confirmPopup->imgIcon->sprite(), "fuzzlet/2");

  confirmPopup->OnYesClicked();
  // Both clicks arrive before any time passes. If the second one counted, the gold would be 150.
  confirmPopup->OnYesClicked();  // once only
  // 100 + 25 for the creature that leaves; the new one's price would have given 113.
  EXPECT_EQ(data->Gold(), 125);
  EXPECT_EQ(Count("gold 25"), 1);
  FuzzletData& slot = *data->fuzzletDatas[1];
  EXPECT_EQ(slot.fuzzletId, 9);
  // The old creature's level 4 is not handed on.
  EXPECT_EQ(slot.Level(), 1);
  Seconds(0.6);  // hidden 0.3 s after yes
  EXPECT_FALSE(confirmPopup->gameObject().activeSelf());
  Seconds(0.6);
  EXPECT_EQ(Finished(), 1);
  EXPECT_EQ(Slot(1).icon->sprite(), "fuzzlet/9");
  EXPECT_EQ(backKeys(), 0u);
}

TEST_F(CatchPopupTest, TheBackKeyReleasesANewlyHatchedCreatureForItsPrice) {
  data->SetGold(50);
  Hatch(9);
  // On a fresh hatch the back key is a choice, not a cancel: it releases the creature, 50 + 13 =
  // 63, so the hatch cannot be left undecided.
  BackKey();
  Seconds(0.5);
  EXPECT_EQ(data->Gold(), 63);
  EXPECT_EQ(Count("gold 13"), 1);
  EXPECT_EQ(Count("mask on"), 1);
  EXPECT_EQ(Count("mask off"), 1);
  EXPECT_FALSE(catchPopup->gameObject().activeSelf());
  EXPECT_EQ(Finished(), 1);
  EXPECT_EQ(SlotIds(), (std::vector<int>{0, 0, 0}));
}

// A second choice while the first one plays out used to pay and place the same creature twice.
TEST_F(CatchPopupTest, OnlyTheFirstChoiceOfAShowingCounts) {
  Put(0, 1);
  Put(1, 2);
  Put(2, 1);
  FillBagExcept(3);
  data->SetGold(0);
  Hatch(9);
  catchPopup->OnCatchClicked();
  // Three frames in, the orb animation is still playing and the creature is not in the bag yet.
  Frames(3);
  BackKey();  // during the orb: no release on top
  catchPopup->OnReleaseClicked();
  // A long wait, so that anything the extra choices had started would show up by now. A release
  // would have left 13 gold.
  Seconds(3);
  EXPECT_EQ(data->Gold(), 0);
  EXPECT_EQ(data->fuzzletBagData->slotDatas[3]->fuzzletData->fuzzletId, 9);
  EXPECT_EQ(Finished(), 1);

  // A new showing accepts a choice again. Three attempts to release pay 13 once, and the total of
  // 2 finished means one per hatch.
  Hatch(9);
  catchPopup->OnReleaseClicked();
  catchPopup->OnReleaseClicked();
  BackKey();
  Seconds(1);
  EXPECT_EQ(data->Gold(), 13);
  EXPECT_EQ(Finished(), 2);
}

TEST_F(CatchPopupTest, LeavingAnyStepOfTheReplaceWithoutAChoiceGoesBackAStep) {
  Put(1, 2);
  // 5 diamonds cannot pay the slot price of 20, which the purchase step below relies on.
  data->SetDiamond(5);
  Hatch(9);
  catchPopup->OnCatchClicked();
  Seconds(0.5);

  // Closing the replace popup decides nothing; the catch popup must come back ready for another
  // catch click.
  removePopup->OnCloseClicked();  // back to the catch popup, same creature
  Seconds(0.5);
  ASSERT_TRUE(Shown(catchPopup));
  EXPECT_EQ(catchPopup->txtName->text(), "Drizzlet");

  catchPopup->OnCatchClicked();
  Seconds(0.5);
  removePopup->OnRemoveClicked(1);
  Seconds(0.5);
  confirmPopup->OnCloseClicked();  // back to the replace popup
  Seconds(0.5);
  ASSERT_TRUE(Shown(removePopup));

  // Slot 2 is locked, so this path goes through the purchase popup, whereas slot 1 above went
  // through the confirmation.
  removePopup->OnRemoveClicked(2);
  Seconds(0.5);
  unlockPopup->OnOkClicked();  // 5 diamonds of 20: the shop, and the purchase stays
  Seconds(0.5);
  EXPECT_EQ(Count("diamond shop"), 1);
  EXPECT_TRUE(Shown(unlockPopup));
  EXPECT_EQ(unlockPopup->txtPrice->color(), Constraints::NOT_ENOUGH_MONEY_COLOR);
  EXPECT_EQ(data->Diamond(), 5);
  unlockPopup->OnCloseClicked();  // back to the replace popup
  Seconds(0.5);
  ASSERT_TRUE(Shown(removePopup));

  BackKey();  // and the back key walks back to the catch popup
  Seconds(0.5);
  ASSERT_TRUE(Shown(catchPopup));
  // None of the detours may have ended the catch. Only the next back key, pressed on the catch
  // popup itself, releases the creature.
  EXPECT_EQ(Finished(), 0);
  BackKey();
  Seconds(0.5);
  EXPECT_EQ(Finished(), 1);
  EXPECT_EQ(SlotIds(), (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(backKeys(), 0u);
}

TEST_F(CatchPopupTest, TheBattleButtonNeedsTheFighterSelectionAndFightingEndsTheCatch) {
  Hatch(9);
  // No battle port is attached yet, so the button is hidden and a direct click leaves the choice
  // open for the release that follows.
  EXPECT_FALSE(ShownButton(catchPopup->btnBattle));
  catchPopup->OnBattleClicked();
  EXPECT_FALSE(catchPopup->decided());
  catchPopup->OnReleaseClicked();
  Seconds(0.5);

  // A fighter selection that holds on to its callbacks, and the battle it starts.
  struct Battle : BattlePort {
    explicit Battle(std::vector<std::string>& calls) : calls(calls) {}
    bool hasFighterSelection() override { return true; }
    void openFighterSelection(const std::vector<StoneType>& types, std::function<void(int, StoneType)> onSelected,
                              Callback onClosed) override {
      // Records how many stone types were offered and keeps both callbacks, so the test decides
      // when the player picks or closes.
      calls.push_back("select " + std::to_string(types.size()));
      choose = std::move(onSelected);
      close = std::move(onClosed);
    }
    void switchToBattleMode(int index, StoneType t, int enemy) override {
      calls.push_back("battle " + std::to_string(index) + " " + std::to_string(static_cast<int>(t)) + " " +
                      std::to_string(enemy));
    }
    std::vector<std::string>& calls;
    std::function<void(int, StoneType)> choose;
    Callback close;
  } battle(calls);
  // The port is attached before the next hatch, because the popup's battle button depends on it.
  PortSlot<BattlePort>& port = engine.Service<CreaturePorts>().battle;
  port.Attach(battle);
  // References, not copies: the selection opens twice, and each opening stores new callbacks that
  // must be seen here.
  auto& choose = battle.choose;
  auto& close = battle.close;
  Hatch(10);
  EXPECT_TRUE(ShownButton(catchPopup->btnBattle));
  catchPopup->OnBattleClicked();
  Seconds(0.5);
  EXPECT_EQ(Count("select 1"), 1);
  EXPECT_FALSE(catchPopup->gameObject().activeSelf());
  // Closing without a pick is not a choice, so the creature has to be offered again.
  close();  // the selection closed: the same creature again
  Seconds(0.5);
  ASSERT_TRUE(Shown(catchPopup));
  EXPECT_EQ(catchPopup->txtName->text(), "Puddlebop");
  catchPopup->OnBattleClicked();
  Seconds(0.5);
  choose(1, StoneType::Fire);
  // Finished is reported as soon as the fighter is picked, with no wait. The 2 is one release and
  // one fight.
  EXPECT_EQ(Finished(), 2);
  // Slot index 1, then 6 as the numeric value of Fire, then the hatched creature 10 as the enemy.
  EXPECT_EQ(Count("battle 1 6 10"), 1);
  // battle is a local that goes away before the engine does, so the port must not keep pointing at
  // it.
  port.Detach(battle);
}

TEST_F(CatchPopupTest, AnEvolutionsResultNamesItsFormAndClosesWithOkay) {
  // A failed evolution wins over the form: id 3 reads "FINAL FORM!" or "Evolve failed!" depending
  // on the flag alone.
  struct Case {
    int id;
    bool failed;
    const char* form;
  };
  // 3 is a final form, 2 a normal one, 4 a failed one.
  for (Case c : {Case{3, false, "FINAL FORM!"}, {2, false, ""}, {4, false, ""}, {3, true, "Evolve failed!"}}) {
    SCOPED_TRACE(c.id);
    int closed = 0;
    catchPopup->Show(Info(c.id), PopupCatchController::State::ShowDescription, c.failed);
    catchPopup->onClosed = [&closed] { ++closed; };
    Seconds(0.4);
    EXPECT_EQ(catchPopup->txtForm->text(), c.form);
    EXPECT_TRUE(ShownButton(catchPopup->btnOkey));
    EXPECT_FALSE(ShownButton(catchPopup->btnCatch));
    EXPECT_FALSE(ShownButton(catchPopup->btnBattle));
    // In this state the back key acts like Okay and closes the popup, with nothing to release.
    BackKey();
    Seconds(0.3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(catchPopup->gameObject().activeSelf());
  }
  // The congratulation sound belongs to a hatch, so four showings of a result play it zero times.
  EXPECT_EQ(audio->CountPlayed("congrats"), 0);
}

}  // namespace
}  // namespace fz
