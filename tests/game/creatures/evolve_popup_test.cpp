// The evolution popup and its effect on a headless screen with the real catalog and
// layouts: the three faces, press and hold, the refusals, the hand-over to the effect and
// the result in the catch popup, the save, the back key at every step, and acting once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HueEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/creatures/CreatureRig.h"
#include "game/creatures/PopupEvolveController.h"
#include "game/creatures/PopupEvolveEffectController.h"
#include "game/creatures/PopupEvolveStoneBagItemController.h"
#include "game/creatures/PopupEvolveStoneController.h"
#include "game/data/SaveFile.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/SharedPopups.h"

namespace fz {
namespace {

// Plays whole evolutions through the real popups: stones are put in by taps and holds, the evolve
// click changes and saves the creature, the effect runs, and then the catch popup or a notice
// shows the result. The face that opens depends on the creature: 0 below its maximum level, 1 when
// it can evolve, 2 when nothing follows. Helpers prepare the creature in the middle slot and the
// stones owned before the popup opens. A log shared with the rig shows which callbacks ran and how
// often, which is how the tests prove that things happen once.
class EvolvePopupTest : public ::testing::Test, public test::CreatureRig {
 protected:
  void SetUp() override {
    std::string error;
    // The shared popups must exist before a test asks for the notice that refusals and
    // announcements use.
    ASSERT_TRUE(SharedPopups::Create(engine, &error)) << error;
    Layouts& layouts = engine.Service<Layouts>();
    evolve = layouts.BuildWith<PopupEvolveController>(PopupEvolveController::kLayout, nullptr, &error);
    ASSERT_TRUE(evolve) << error;
    effect = layouts.BuildWith<PopupEvolveEffectController>(PopupEvolveEffectController::kLayout, nullptr, &error);
    ASSERT_TRUE(effect) << error;
    data->tutorialStage = TutorialStage::Done;
    data->unlockedFuzzlets = List<int>{1, 9};  // the second line is known: no protection
    // One frame lets the freshly built popups settle before a test opens them.
    Frames(1);
  }
  std::shared_ptr<FuzzletData> Starter(int level) {
    // The starter goes into slot 1 and its record is returned, so a test can alter it before
    // opening. Its maximum level is 5.
    Put(1, 1, level);
    return data->fuzzletDatas[1];
  }
  void Open(const std::shared_ptr<FuzzletData>& record) {
    // Show comes first because it clears the callbacks of the previous showing; set before it,
    // they would be lost.
    evolve->Show(record);
    evolve->onClosed = [this] { calls.push_back("evolve closed"); };
    evolve->onEvolveFinished = [this] { calls.push_back("evolve finished"); };
    Seconds(0.5);
  }
  PopupEvolveStoneBagItemController* Cell(StoneType t) {
    // Cells without a stone remain in the list, so both the active state and the stone data are
    // checked. Null means that the type has no cell right now.
    for (auto* c : evolve->stoneBagItemControllers)
      if (c->gameObject().activeSelf() && c->stoneData && c->stoneData->stoneType == t) return c;
    return nullptr;
  }
  // Taps the bag cell of a type n times (one stone each).
  void TapCell(StoneType t, int n) {
    for (int i = 0; i < n; ++i) {
      // The cell is looked up again for each tap, since a tap can change the bag's display. A
      // failed assertion leaves only this helper, not the calling test.
      ASSERT_NE(Cell(t), nullptr);
      ui.Tap(ui.CenterOf(&Cell(t)->gameObject()));
      Seconds(0.3);
    }
  }
  // Reads 0 both for a type without a record and for a record that has run down to 0.
  int Owned(StoneType t) { return data->FindStone(t) ? data->FindStone(t)->quantity : 0; }
  PopupNoticeController* Notice() { return PopupNoticeController::instance(engine); }
  bool Shown(GameObject* o) { return o->activeInHierarchy(); }
  // The starter at its max level with five stones of three kinds put in.
  void PutFiveStones() {
    data->AddStone(StoneType::Fire, 3);
    data->AddStone(StoneType::Fairy, 2);
    data->AddStone(StoneType::Fighting, 2);
    Open(Starter(5));
    // 3 + 1 + 1 meets the need for five stones of three kinds. One Fairy and one Fighting stone
    // stay behind, so spending can be told apart from emptying the bag.
    TapCell(StoneType::Fire, 3);
    TapCell(StoneType::Fairy, 1);
    TapCell(StoneType::Fighting, 1);
  }

  PopupEvolveController* evolve = nullptr;
  PopupEvolveEffectController* effect = nullptr;
};

TEST_F(EvolvePopupTest, BelowTheMaxLevelItShowsTheProgressAsAFraction) {
  Open(Starter(3));
  EXPECT_EQ(evolve->face(), 0);
  EXPECT_EQ(evolve->txtLevel->text(), "3/5");
  // Level 3 of 5 fills the bar to 0.6.
  EXPECT_FLOAT_EQ(evolve->sliderLevel->value(), 0.6f);
  EXPECT_EQ(evolve->txtDescription->text(), "Next Evolution is lv 5");
  EXPECT_TRUE(Shown(evolve->notEvovlable));
  EXPECT_TRUE(Shown(evolve->stoneContainer));
  EXPECT_FALSE(Shown(evolve->stoneBagContainer));
  EXPECT_FALSE(Shown(&evolve->btnEvovle->gameObject()));
  // The flag is set only by opening at the maximum level.
  EXPECT_FALSE(data->fuzzletDatas[1]->didOpenEvolveDialog);
  EXPECT_EQ(backKeys(), 1u);
  BackKey();
  // The popup is gone at once; no time is stepped after the key.
  EXPECT_FALSE(evolve->gameObject().activeSelf());
  EXPECT_EQ(Count("evolve closed"), 1);
  EXPECT_EQ(backKeys(), 0u);
}

TEST_F(EvolvePopupTest, AtTheMaxLevelItShowsTheBagTheChanceAndTheStonesNeeded) {
  data->AddStone(StoneType::Fire, 3);
  data->AddStone(StoneType::Water, 0);  // a record at 0 gets no cell
  Open(Starter(5));
  EXPECT_EQ(evolve->face(), 1);
  EXPECT_TRUE(data->fuzzletDatas[1]->didOpenEvolveDialog);
  EXPECT_EQ(evolve->txtLevel->text(), "MAX");
  EXPECT_EQ(evolve->txtDescription->text(), "Stones:");
  EXPECT_EQ(evolve->txtStoneValue->text(), "0/5");
  EXPECT_EQ(evolve->txtEvolveSuccessChange->text(), "80%");  // 0.5 + 0.3
  EXPECT_EQ(evolve->stoneBagItemControllers.size(), 6u);
  int shownContent = 0;
  // Adds each visibility as 0 or 1. Six cells exist, but only the Fire stones fill one.
  for (auto* c : evolve->stoneBagItemControllers) shownContent += c->content->activeSelf();
  EXPECT_EQ(shownContent, 1);
  EXPECT_EQ(Cell(StoneType::Fire)->txtQuantity->text(), "x3");
  // A stone slot that is still empty shows its plus sign.
  EXPECT_TRUE(Shown(&evolve->stone1->iconPlus->gameObject()));
}

TEST_F(EvolvePopupTest, HoldingACellPutsAStoneInEveryFifthOfASecondAndHoldingASlotTakesThemOut) {
  // Nine stones are more than the five needed, so the hold has to stop at the need and not at the
  // end of the supply.
  data->AddStone(StoneType::Fire, 9);
  Open(Starter(5));
  Vec2 cell = ui.CenterOf(&Cell(StoneType::Fire)->gameObject());
  engine.Service<Input>().InjectPointerDown(cell);
  Frames(1);
  EXPECT_EQ(evolve->selection.QuantityOf(StoneType::Fire), 1);  // at once
  Seconds(0.45);
  // One stone at the press, then one at 0.2 s and one at 0.4 s.
  EXPECT_EQ(evolve->selection.QuantityOf(StoneType::Fire), 3);
  Seconds(2);
  EXPECT_EQ(evolve->selection.QuantityOf(StoneType::Fire), 5);  // stops at the need
  engine.Service<Input>().InjectPointerUp(cell);
  Seconds(0.6);
  EXPECT_EQ(evolve->txtStoneValue->text(), "5/5");
  // The cell shows what is left to put in: 9 - 5 = 4.
  EXPECT_EQ(Cell(StoneType::Fire)->txtQuantity->text(), "x4");
  EXPECT_EQ(evolve->stone1->txtQuantity->text(), "5");

  Vec2 slot = ui.CenterOf(&evolve->stone1->gameObject());
  engine.Service<Input>().InjectPointerDown(slot);
  // Taking out keeps the same rhythm: one at the press and one at 0.2 s, so 5 - 2 = 3 remain and
  // the cell returns to 6.
  Seconds(0.25);
  engine.Service<Input>().InjectPointerUp(slot);
  Seconds(0.6);
  EXPECT_EQ(evolve->selection.QuantityOf(StoneType::Fire), 3);
  EXPECT_EQ(Cell(StoneType::Fire)->txtQuantity->text(), "x6");
}

TEST_F(EvolvePopupTest, TooFewStonesOrOneKindAreRefusedWithANoticeAndChangeNothing) {
  data->AddStone(StoneType::Fire, 9);
  Open(Starter(5));
  // Two Fire stones are too few and also of one kind; the notice shows that the number is checked
  // first.
  TapCell(StoneType::Fire, 2);
  evolve->OnEvolveClick();
  Seconds(0.5);
  EXPECT_EQ(Notice()->_message->text(), "You don't put enough stone");
  // The notice is dismissed before the next taps, which go through the screen and not straight to
  // a handler.
  Notice()->onButtonDoneClick();
  Seconds(0.5);
  // Now 2 + 3 = 5 stones are in, so only the check on kinds can refuse.
  TapCell(StoneType::Fire, 3);
  evolve->OnEvolveClick();
  Seconds(0.5);
  EXPECT_EQ(Notice()->_message->text(), "Need 3 different stones to evolve");
  // Stones that are put in still belong to the player until an evolution succeeds in starting, so
  // all 9 are owned.
  EXPECT_EQ(Owned(StoneType::Fire), 9);
  EXPECT_EQ(data->fuzzletDatas[1]->fuzzletId, 1);
  EXPECT_TRUE(evolve->isOpen());
}

TEST_F(EvolvePopupTest, EvolvingSavesAtOncePlaysTheEffectAndShowsTheResultInTheCatchPopup) {
  PutFiveStones();
  evolve->OnEvolveClick();
  // The test does not name the next form. It keeps the id found here and compares the file and the
  // result popup with it.
  int result = data->fuzzletDatas[1]->fuzzletId;
  EXPECT_NE(result, 1);
  EXPECT_EQ(Owned(StoneType::Fire), 0);
  EXPECT_EQ(Owned(StoneType::Fairy), 1);
  // On disk before the effect has played.
  std::string error;
  // Reads the file back from disk while the effect has barely begun, so leaving the game during
  // the effect could not lose the result or return the stones.
  auto saved = SaveFile::Read(dir.path() + DataManager::SAVE_FILE, DataManager::PassPhrase(), &error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->fuzzletDatas[1]->fuzzletId, result);
  EXPECT_EQ(saved->FindStone(StoneType::Fire)->quantity, 0);
  EXPECT_FALSE(evolve->gameObject().activeSelf());
  EXPECT_TRUE(effect->isOpen());
  EXPECT_EQ(effect->txtDescription->text(), "Valentine is evolving!");
  EXPECT_EQ(backKeys(), 1u);  // the effect's own; the popup's went at the hand-over

  BackKey();  // before the end: nothing
  EXPECT_TRUE(effect->isOpen());
  // At 0.7 of the clip the change is under way; the remaining 0.3 plus a small margin then takes
  // it past its end.
  Seconds(effect->clipLength * 0.7);
  EXPECT_TRUE(effect->isChanging());
  EXPECT_GT(audio->CountPlayed("fuzzletEvolve"), 2);
  Seconds(effect->clipLength * 0.3 + 0.2);
  EXPECT_FALSE(effect->gameObject().activeSelf());
  EXPECT_GT(effect->powerups(), 80);
  EXPECT_TRUE(catchPopup->isOpen());
  EXPECT_EQ(catchPopup->state, PopupCatchController::State::ShowDescription);
  EXPECT_EQ(catchPopup->fuzzletInfo->id, result);
  EXPECT_EQ(Count("refresh slot 1"), 1);
  // The hand-over to the effect is not a close, and the evolution does not count as finished while
  // its result is still on screen. Okay on the catch popup reports it.
  EXPECT_EQ(Count("evolve closed"), 0);
  EXPECT_EQ(Count("evolve finished"), 0);
  catchPopup->OnOkeyClicked();
  Seconds(0.5);
  EXPECT_EQ(Count("evolve finished"), 1);
  EXPECT_EQ(backKeys(), 0u);
}

TEST_F(EvolvePopupTest, TheEffectEndsOnItsOwnWhenItsEndEventNeverComes) {
  PutFiveStones();
  evolve->OnEvolveClick();
  // With the animator off the end event cannot arrive, so only a time limit can close the effect.
  // It must fire between 0.5 s and 1.2 s after the clip's length, which leaves a normal run time
  // to end by itself.
  effect->animator->SetEnabled(false);  // the clip stalls
  Seconds(effect->clipLength + 0.5);
  EXPECT_TRUE(effect->isOpen());
  Seconds(0.7);
  EXPECT_FALSE(effect->gameObject().activeSelf());
  EXPECT_TRUE(catchPopup->isOpen());
}

TEST_F(EvolvePopupTest, ASecondEvolveTapDuringTheHandOverDoesNothing) {
  PutFiveStones();
  // Extra stones are added after the selection was made. The first evolution uses 3 of 8 Fire
  // stones, and a second one would take the remaining 5 below that.
  data->AddStone(StoneType::Fire, 5);
  evolve->OnEvolveClick();
  int after = data->fuzzletDatas[1]->fuzzletId;
  evolve->OnEvolveClick();
  EXPECT_EQ(data->fuzzletDatas[1]->fuzzletId, after);
  EXPECT_EQ(Owned(StoneType::Fire), 5);
}

TEST_F(EvolvePopupTest, AShowingStartsWithoutTheCallbacksOfTheLastOne) {
  Open(Starter(3));
  evolve->OnCloseClicked();
  Seconds(0.5);
  EXPECT_EQ(Count("evolve closed"), 1);
  // Set between two showings, this stands for a leftover callback that the next Show has to drop.
  evolve->onEvolveFinished = [this] { calls.push_back("stale"); };
  evolve->Show(data->fuzzletDatas[1]);
  Seconds(0.5);
  evolve->OnCloseClicked();
  Seconds(0.5);
  // The second close reports nothing, because Show also cleared the onClosed that Open had set.
  EXPECT_EQ(Count("evolve closed"), 1);
  EXPECT_EQ(evolve->onEvolveFinished, nullptr);
}

TEST_F(EvolvePopupTest, AFinalFormOfTheLastLinesOffersReleaseOnceAndTheLastSlotCreatureStays) {
  // A final form of the last lines: nothing after it to become.
  const auto& forms = DataManager::Context().Catalog().fuzzletInfos.fuzzletInfos;
  // Takes the last final form among the eight highest ids, so the test follows the catalog instead
  // of fixing an id. It relies on ids being numbered up to the size of the list.
  int last = 0;
  for (const FuzzletInfo& f : forms)
    if (f.formType() == FormType::FinalForm && f.id > static_cast<int>(forms.size()) - 8) last = f.id;
  ASSERT_NE(last, 0);
  Put(1, last, Info(last).maxLevel);
  Open(data->fuzzletDatas[1]);
  EXPECT_EQ(evolve->face(), 2);
  EXPECT_EQ(evolve->txtDescription->text(), "Can't evolve anymore");
  EXPECT_TRUE(Shown(&evolve->btnRelease->gameObject()));
  // This is the only creature in the slots, so the release is refused and the creature stays.
  evolve->OnReleaseClick();
  Seconds(0.5);
  EXPECT_EQ(Notice()->_message->text(), "You need at least one fuzzlet for your adventure");
  EXPECT_EQ(data->fuzzletDatas[1]->fuzzletId, last);
  Notice()->onButtonDoneClick();
  Seconds(0.5);

  // A second creature in slot 0 lifts that refusal.
  Put(0, 9);
  int gold = data->Gold();
  evolve->OnReleaseClick();
  evolve->OnReleaseClick();
  Seconds(0.1);
  // Two clicks at once and a third after 0.1 s must together pay a single price; the slot is
  // checked as empty once the popup has closed.
  evolve->OnReleaseClick();  // during the wait before the close
  EXPECT_EQ(data->Gold(), gold + Info(last).sellPrice);
  EXPECT_EQ(Count("gold"), 1);
  Seconds(1);
  EXPECT_FALSE(data->fuzzletDatas[1]->hasFuzzlet());
  EXPECT_FALSE(evolve->gameObject().activeSelf());
  EXPECT_EQ(backKeys(), 0u);
}

TEST_F(EvolvePopupTest, ADefeatedCreatureIsTintedAndAWatchedVideoHealsIt) {
  auto record = Starter(5);
  // The flag is set on the record before opening, so the popup draws the tint from the start. A
  // range of 1 means tinted and 0 means normal colours.
  record->isDefeated = true;
  Open(record);
  EXPECT_FLOAT_EQ(evolve->imgFuzzletHSVModifier->range(), 1);
  EXPECT_TRUE(Shown(&evolve->btnHeal->gameObject()));
  evolve->OnHealClick();
  EXPECT_EQ(Count("heal dialog Valentine's heart is broken. Recover it now?"), 1);
  // Runs the rig's callback for a video watched to the end. The open popup has to refresh itself,
  // without another Show.
  healWatched();
  EXPECT_FALSE(record->isDefeated);
  EXPECT_EQ(Count("top bar"), 1);
  EXPECT_FLOAT_EQ(evolve->imgFuzzletHSVModifier->range(), 0);
  EXPECT_FALSE(Shown(&evolve->btnHeal->gameObject()));
  EXPECT_TRUE(evolve->isOpen());
}

TEST_F(EvolvePopupTest, AVideoMakesOneOfTheMostPlentifulStonesCountTwiceUntilTheNextEvolution) {
  // Four stones in all, one below the need of five, so the evolution below depends on the doubled
  // stone.
  data->AddStone(StoneType::Fire, 1);
  data->AddStone(StoneType::Fairy, 1);
  data->AddStone(StoneType::Fighting, 2);
  auto ad = LoadRewardedVideo();
  Open(Starter(5));
  ASSERT_TRUE(Shown(&evolve->x2RandomStoneBox->gameObject()));
  Tap("x2RandomStoneBox");
  ASSERT_EQ(ad->shows, 1);
  // The reward is earned first and the ad closed after it; the frames that follow let the popup
  // pick the stone and swap the offer for its icon.
  ad->EarnReward();
  ad->Closed();
  Frames(2);
  StoneType x2 = evolve->x2Stone();
  ASSERT_NE(x2, StoneType::None);
  EXPECT_TRUE(Shown(evolve->stoneX2Container));
  EXPECT_FALSE(Shown(&evolve->x2RandomStoneBox->gameObject()));
  EXPECT_EQ(evolve->stoneX2->sprite(), "stone/" + std::string(NameOf(x2)));

  // Closing and opening again (for any creature) keeps it.
  evolve->OnCloseClicked();
  Seconds(0.5);
  Open(Starter(5));
  EXPECT_EQ(evolve->x2Stone(), x2);
  TapCell(StoneType::Fire, 1);
  TapCell(StoneType::Fairy, 1);
  TapCell(StoneType::Fighting, 2);
  // With Fighting doubled the total is 1 + 1 + 2 x 2 = 6. With Fire or Fairy doubled it is 2 + 1 +
  // 2 = 5. Either way it is enough to evolve.
  int counted = x2 == StoneType::Fighting ? 6 : 5;
  EXPECT_EQ(evolve->GetTotalStoneSelected(), counted);
  evolve->OnEvolveClick();
  // The bonus survived the reopening but is used up by one evolution.
  EXPECT_EQ(evolve->x2Stone(), StoneType::None);
  EXPECT_EQ(Owned(StoneType::Fighting), 0);  // a double stone costs one
}

TEST_F(EvolvePopupTest, AFailedFinalEvolutionShowsEvolveFailedAndLosesLevels) {
  // A rate of 0 makes the failure certain. It is set before opening, so the popup also shows 0%.
  catalog.fuzzletInfos.Find(3)->finalEvolveSuccessRate = 0;  // Hearthqueen: 18, from 10
  // Three kinds with four stones each, all twelve of which are put in below.
  for (StoneType t : {StoneType::Fire, StoneType::Fairy, StoneType::Rock}) data->AddStone(t, 4);
  Put(1, 3, 18);
  Open(data->fuzzletDatas[1]);
  EXPECT_EQ(evolve->txtEvolveSuccessChange->text(), "0%");
  for (StoneType t : {StoneType::Fire, StoneType::Fairy, StoneType::Rock}) TapCell(t, 4);
  evolve->OnEvolveClick();
  EXPECT_EQ(data->fuzzletDatas[1]->fuzzletId, 3);
  // A failure keeps the form and costs levels, here from 18 down to 14.
  EXPECT_EQ(data->fuzzletDatas[1]->Level(), 14);
  // Only 0.2 s beyond the clip, so the effect has ended through its own end event and not through
  // the time limit.
  Seconds(effect->clipLength + 0.2);
  ASSERT_TRUE(catchPopup->isOpen());
  EXPECT_EQ(catchPopup->txtForm->text(), "Evolve failed!");
  EXPECT_EQ(audio->CountPlayed("fuzzletEvolveFailed"), 1);
  EXPECT_EQ(audio->CountPlayed("fuzzletEvolveSuccess"), 0);
}

TEST_F(EvolvePopupTest, ANewLineReachedByAFinalEvolutionIsAnnouncedAndOpensTheGallery) {
  data->unlockedFuzzlets = List<int>{1, 2, 3};  // protected: the final form succeeds
  for (StoneType t : {StoneType::Fire, StoneType::Fairy, StoneType::Rock}) data->AddStone(t, 4);
  // The same creature and stones as in the failure test; only the protection makes the outcome
  // differ.
  Put(1, 3, 18);
  Open(data->fuzzletDatas[1]);
  for (StoneType t : {StoneType::Fire, StoneType::Fairy, StoneType::Rock}) TapCell(t, 4);
  evolve->OnEvolveClick();
  EXPECT_EQ(data->fuzzletDatas[1]->fuzzletId, 9);
  // The creature of the new line starts over at level 1.
  EXPECT_EQ(data->fuzzletDatas[1]->Level(), 1);
  Seconds(effect->clipLength + 0.2);
  // A new line replaces the usual result popup with a notice, and the evolution counts as finished
  // only after that notice is answered.
  EXPECT_FALSE(catchPopup->isOpen());
  EXPECT_EQ(Notice()->_title->text(), "Yeah!");
  EXPECT_EQ(Notice()->_message->text(), "New Fuzzlet is appeared, let's check it out!");
  EXPECT_EQ(Count("evolve finished"), 0);
  Notice()->onButtonDoneClick();
  Seconds(0.5);
  // The gallery is asked to open at the new creature, 9.
  EXPECT_EQ(Count("gallery 9"), 1);
  EXPECT_EQ(Count("evolve finished"), 1);
  EXPECT_EQ(audio->CountPlayed("fuzzletEvolveSuccess"), 1);
}

// Each face and the effect drawn with the game's own art: every picture they show is in it.
// With FUZZLET_SHOTS_DIR set the pictures are written there to look at.
TEST_F(EvolvePopupTest, EachFaceAndTheEffectDrawWithTheGamesArt) {
  Renderer& renderer = engine.Service<Renderer>();
  renderer.LoadAssets(FUZZLET_ASSET_DIR);
  const char* keep = std::getenv("FUZZLET_SHOTS_DIR");
  // Without the variable the pictures go to the rig's own directory.
  std::string out = keep ? keep : dir.path();
  auto draw = [&](GameObject& popup, const std::string& name) {
    // Looks only at images that are visible and name a sprite. A name missing from the loaded art
    // fails with the face and the sprite in the message.
    for (Image* img : popup.GetComponentsInChildren<Image>())
      if (img->gameObject().activeInHierarchy() && !img->sprite().empty())
        EXPECT_NE(renderer.sprites().Find(img->sprite()), nullptr) << name << ": " << img->sprite();
    std::string error;
    EXPECT_TRUE(renderer.Screenshot(out + "/" + name + ".png", &error)) << error;
  };
  data->AddStone(StoneType::Fire, 4);
  data->AddStone(StoneType::Fairy, 2);
  data->AddStone(StoneType::Fighting, 2);
  Open(Starter(3));
  draw(evolve->gameObject(), "evolve_face_progress");
  // One popup serves all three faces, so it is closed before the next creature is shown in it.
  evolve->OnCloseClicked();
  Seconds(0.5);
  int last = 0;
  const auto& forms = catalog.fuzzletInfos.fuzzletInfos;
  for (const FuzzletInfo& f : forms)
    if (f.formType() == FormType::FinalForm && f.id > static_cast<int>(forms.size()) - 8) last = f.id;
  Put(1, last, Info(last).maxLevel);
  Open(data->fuzzletDatas[1]);
  draw(evolve->gameObject(), "evolve_face_final");
  evolve->OnCloseClicked();
  Seconds(0.5);
  Open(Starter(5));
  // Four of the five stones are in, to draw the stone face with some slots filled.
  TapCell(StoneType::Fire, 3);
  TapCell(StoneType::Fairy, 1);
  draw(evolve->gameObject(), "evolve_face_stones_unit");
  // The fifth stone and third kind allow the evolution that starts the effect.
  TapCell(StoneType::Fighting, 1);
  evolve->OnEvolveClick();
  // Half of the clip, so the picture shows the effect in the middle of its run.
  Seconds(effect->clipLength * 0.5);
  draw(effect->gameObject(), "evolve_effect_unit_half");
}

}  // namespace
}  // namespace fz
