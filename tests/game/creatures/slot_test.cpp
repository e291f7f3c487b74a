// A creature slot beside the machine on a headless screen: what it shows below and at the
// maximum level, defeated or not, with the bag open or not; the level gain; where a tap goes;
// the hide-and-refresh; the heal dialog; the slot purchase from a padlock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/creatures/CatchActions.h"
#include "game/creatures/CreatureRig.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/ui/BoxChatController.h"
#include "game/ui/Constraints.h"
#include "support/TextInk.h"

namespace fz {
namespace {

class SlotTest : public ::testing::Test, public test::CreatureRig {
 protected:
  // Taps are gated by the tutorial stage, so the tests start with the tutorial done; the tap test
  // sets the stage itself for each case.
  void SetUp() override { data->tutorialStage = TutorialStage::Done; }
  // Creature id at a level in the middle slot, shown.
  FuzzletInGameController& Show(int id, int level) {
    // Put writes the record at index 1 but leaves its exp as it was, which is why a test can set
    // exp before calling Show. The refresh then carries the record over to the slot, and two
    // frames let the animator and layout act on it.
    Put(1, id, level);
    engine.Service<CreaturePorts>().slots->RefreshFuzzlet();
    Frames(2);
    return Slot(1);
  }
  static bool On(const GameObject* g) { return g->activeSelf(); }
  static bool On(const Component* c) { return c->gameObject().activeSelf(); }
  void Tap(FuzzletInGameController& slot) { slot.OnPointerClick(PointerEventData{}); }
};

TEST_F(SlotTest, BelowItsMaximumASlotShowsLevelOverMaxAndItsProgress) {
  // An exp of 40 is expected as a bar at 0.4. currentSliderValue joins level and bar in one
  // number: level 3 plus 0.4 gives 3.4.
  data->fuzzletDatas[1]->exp = 40;
  FuzzletInGameController& s = Show(2, 3);  // Cindercurl, up to 10
  EXPECT_EQ(s.icon->sprite(), "fuzzlet/2");
  EXPECT_EQ(s.txtLevel->text(), "3/10");
  EXPECT_TRUE(On(s.txtLevelContainer));
  EXPECT_FALSE(On(s.txtMax));
  EXPECT_FALSE(On(s.canEvolveNotice));
  EXPECT_FLOAT_EQ(s.sliderLevel->value(), 0.4f);
  EXPECT_FLOAT_EQ(s.currentSliderValue, 3.4f);
  EXPECT_FALSE(s.animator->GetBool("CanEvolve"));
  EXPECT_EQ(s.icon->color(), Color::White());  // healthy grey doubled: the picture as drawn
  EXPECT_FALSE(On(s.clock));
}

TEST_F(SlotTest, AtItsMaximumASlotOffersTheEvolutionUntilThePopupWasOpened) {
  struct Case {
    const char* what;
    int id;
    bool opened, bagOpen;
    // The three expectations part ways when the bag opens. The small notice goes away, the
    // animator flag stays set, and the evolve button appears in the notice's place. Having opened
    // the popup once clears both the notice and the flag while the bag is closed.
    bool notice, canEvolve, evolveButton;
  };
  // 2 is a normal form (max 10), 3 a final form with further lines (max 18).
  for (Case c : {Case{"normal, never opened", 2, false, false, true, true, false},
                 {"normal, opened once", 2, true, false, false, false, false},
                 {"normal, bag open", 2, false, true, false, true, true},
                 {"final form", 3, false, false, false, false, false},
                 {"final form, bag open", 3, false, true, false, false, false}}) {
    SCOPED_TRACE(c.what);
    bagOpen = c.bagOpen;
    // The cases share one record, so each sets didOpenEvolveDialog and the level again. Level 1 is
    // just a start: SetLevel below raises the creature to its own maxLevel, and the table needs no
    // level column.
    Put(1, c.id, 1).didOpenEvolveDialog = c.opened;
    FuzzletData& f = *data->fuzzletDatas[1];
    f.SetLevel(f.maxLevel(), random);
    engine.Service<CreaturePorts>().slots->RefreshFuzzlet();
    Frames(2);
    FuzzletInGameController& s = Slot(1);
    EXPECT_TRUE(On(s.txtMax));
    EXPECT_FALSE(On(s.txtLevelContainer));
    EXPECT_FLOAT_EQ(s.sliderLevel->value(), 1.0f);
    EXPECT_EQ(On(s.canEvolveNotice), c.notice);
    EXPECT_EQ(s.animator->GetBool("CanEvolve"), c.canEvolve);
    EXPECT_EQ(On(s.btnEvolve), c.evolveButton);
  }
}

TEST_F(SlotTest, TheEvolveAnimationPlaysTheMaxLevelSoundOncePerCreature) {
  FuzzletInGameController& s = Show(2, 10);
  // Three seconds give the animator time to leave its opening states and reach CanEvolve, where
  // the sound has been played once.
  Seconds(3);
  EXPECT_TRUE(s.animator->IsName("CanEvolve"));
  EXPECT_EQ(audio->CountPlayed("petMaxLevel"), 1);
  // Passing the slot its own record must not count as a new creature. Slots are refreshed often,
  // and the sound would otherwise repeat at each refresh.
  s.SetData(s.data);  // the same creature again: no second sound
  Seconds(2);
  EXPECT_EQ(audio->CountPlayed("petMaxLevel"), 1);
}

TEST_F(SlotTest, ADefeatedCreatureIsTintedWithItsClockAndTheBagOffersHealing) {
  for (bool bag : {false, true}) {
    SCOPED_TRACE(bag);
    bagOpen = bag;
    // Level 10 is the maximum for creature 2, so with the bag open a healthy one would show the
    // evolve button. Being defeated takes priority: btnEvolve stays off and btnHeal stands in for
    // it.
    Put(1, 2, 10).isDefeated = true;
    engine.Service<CreaturePorts>().slots->RefreshFuzzlet();
    FuzzletInGameController& s = Slot(1);
    // The first check follows the constant through the same conversion the slot uses. The second
    // makes sure that the conversion does not end in plain white, which would look just like a
    // healthy creature.
    EXPECT_EQ(s.icon->color(), FuzzletInGameController::DrawColorOf(FuzzletInGameController::DEFEATED_COLOR));
    EXPECT_NE(s.icon->color(), Color::White());
    EXPECT_TRUE(On(s.clock));
    EXPECT_EQ(On(s.btnHeal), bag);
    EXPECT_FALSE(On(s.btnEvolve));
  }
}

TEST_F(SlotTest, ALevelGainShowsTheHpGainedAndFillsTheBarOnceAndStartsAgain) {
  FuzzletInGameController& s = Show(2, 3);
  FuzzletData& f = *s.data;
  // The level rises in the record alone, with no refresh, so the slot still shows level 3 when the
  // effect starts and has something to animate from.
  f.SetLevel(4, random);
  // Each HP is rounded before subtracting, because the player sees rounded values. With 22.5 and
  // 25.5, halves going to even, that gives 26 - 22 = 4, although the plain difference is 3. Index
  // 3 belongs to level 4 and index 2 to level 3.
  int gained = static_cast<int>(std::nearbyint(f.oldHps[3])) - static_cast<int>(std::nearbyint(f.oldHps[2]));
  bool done = false;
  s.PlayEffectIncreaseLevel([&done] { done = true; });
  EXPECT_EQ(s.txtHpPlus->text(), "+" + std::to_string(gained));
  EXPECT_EQ(audio->CountPlayed("petLevelUp"), 1);
  float highest = 0;
  int drops = 0;
  float last = s.shownBarValue();
  // The limit of 70 frames turns a callback that never comes into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 70 && !done; ++i) {
    Frames(1);
    float v = s.shownBarValue();
    highest = std::max(highest, v);
    // A fall of more than half the bar within one frame counts as a restart, for example 0.95 to
    // 0. Smaller movements are ignored, so exactly one drop means the bar filled once and began
    // again for the new level.
    if (v + 0.5f < last) ++drops;
    last = v;
    if (i == 10) EXPECT_TRUE(s.animator->IsName("GainLevel"));
  }
  EXPECT_TRUE(done);
  EXPECT_GT(highest, 0.9f);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(s.txtLevel->text(), "4/10");
  // Level 4 with an empty bar: 4 + 0.
  EXPECT_FLOAT_EQ(s.currentSliderValue, 4.0f);
}

TEST_F(SlotTest, ATapGoesToTheBagDetailTheEvolutionOrTheInfo) {
  struct Case {
    const char* what;
    TutorialStage stage;
    int id, level;
    bool bag, busy;
    const char* opens;  // "" for nothing
  };
  // Creature 3 at level 18 opens the evolution on a tap, even though the maximum-level test
  // expects no notice or button for it. An open bag wins over the evolution, while a busy claw and
  // three of the tutorial stages swallow the tap.
  for (Case c : {Case{"below max", TutorialStage::Done, 2, 3, false, false, "info 2"},
                 {"normal at max", TutorialStage::Done, 2, 10, false, false, "evolve 2"},
                 {"final form with a next line", TutorialStage::Done, 3, 18, false, false, "evolve 3"},
                 {"final form of the last line", TutorialStage::Done, 123, 51, false, false, "info 123"},
                 {"bag open", TutorialStage::Done, 2, 10, true, false, "bag detail 2"},
                 {"claw busy", TutorialStage::Done, 2, 3, false, true, ""},
                 {"first egg", TutorialStage::Grab1stEgg, 2, 3, false, false, ""},
                 {"carrots", TutorialStage::GrabEggForExp, 2, 10, false, false, ""},
                 {"stones", TutorialStage::GrabStoneAndCoin, 2, 10, false, false, ""},
                 {"evolution lesson", TutorialStage::EvolveFuzzlet, 2, 10, false, false, "evolve 2"}}) {
    SCOPED_TRACE(c.what);
    data->tutorialStage = c.stage;
    bagOpen = c.bag;
    clawBusy = c.busy;
    // Cleared before Show, so what an earlier case opened cannot leak into this one.
    calls.clear();
    Tap(Show(c.id, c.level));
    std::vector<std::string> opened;
    // The rig writes other calls to the same list, such as slot refreshes. Keeping just the three
    // kinds that open something lets the whole list be compared, so a tap that opens two things
    // fails as well.
    for (const std::string& call : calls)
      if (call.rfind("info", 0) == 0 || call.rfind("evolve", 0) == 0 || call.rfind("bag detail", 0) == 0)
        opened.push_back(call);
    EXPECT_EQ(opened, std::string(c.opens).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opens});
  }
}

TEST_F(SlotTest, SlotNamesMapToRecordIndexes) {
  struct Case {
    const char* name;
    int index;
  };
  // The last row fixes the fallback: a name such as "anything" is not refused but gives 2, the
  // same as "fuzzlet3".
  for (Case c : {Case{"fuzzlet1", 0}, {"fuzzlet2", 1}, {"fuzzlet3", 2}, {"anything", 2}})
    EXPECT_EQ(FuzzletSlotPopups::FuzzletNameToIndex(engine, c.name), c.index) << c.name;
}

TEST_F(SlotTest, HideThenRefreshSwapsBehindTheHideAnimationOrHidesAnEmptiedSlot) {
  FuzzletInGameController& s = Show(2, 3);
  // The record changes in place while the slot still draws creature 2. The old picture has to last
  // until the Hide animation has covered the swap, hence one check after two frames and another
  // 0.3 seconds later.
  CatchActions::PlaceFresh(*s.data, 9);
  s.HideThenRefresh();
  Frames(2);
  EXPECT_TRUE(s.animator->IsName("Hide"));
  EXPECT_EQ(s.icon->sprite(), "fuzzlet/2");
  Seconds(0.3);
  EXPECT_EQ(s.icon->sprite(), "fuzzlet/9");
  // Either state is right, since Init may already have passed into Idle by this moment.
  EXPECT_TRUE(s.animator->IsName("Init") || s.animator->IsName("Idle"));

  // An emptied record has nothing to bring back, so the same call ends with the slot's object
  // inactive.
  s.data->Reset();
  s.HideThenRefresh();
  Seconds(0.4);
  EXPECT_FALSE(On(&s));

  CatchActions::PlaceFresh(*s.data, 2);  // not visible: shown at once
  // An inactive slot has no picture to hide first. The checks follow without running a frame,
  // which proves the refresh happened inside the call.
  s.HideThenRefresh();
  EXPECT_TRUE(On(&s));
  EXPECT_EQ(s.icon->sprite(), "fuzzlet/2");
}

TEST_F(SlotTest, TheHpBarShowsRoundedHpAndZeroWhileDefeated) {
  FuzzletInGameController& s = Show(2, 3);
  // Ordinary rounding would give 23 here; rounding halves to even gives 22.
  s.data->hp = 22.5f;  // halves go to the even neighbour
  s.CalculateAndShowHpBar();
  EXPECT_TRUE(On(s.hpBarController));
  EXPECT_EQ(s.txtHp->text(), "22/22");
  // hp is still 22.5, so the 0 in the text and on the bar comes from the defeated flag and not
  // from the HP itself.
  s.data->isDefeated = true;
  s.CalculateAndShowHpBar();
  EXPECT_EQ(s.txtHp->text(), "0/22");
  EXPECT_FLOAT_EQ(s.sliderHp->value(), 0.0f);
  s.HideHpBar();
  EXPECT_FALSE(On(s.hpBarController));
  EXPECT_TRUE(On(s.clock));
}

TEST_F(SlotTest, TheHealDialogCountsDownToTheRecoveryAndAVideoHealsAtOnce) {
  // The countdown dialog, holding on to what it was asked.
  struct Dialog : FeaturePopupPort {
    // Nothing is called back from here. The test runs video and cancel itself, as if the player
    // had pressed one of them.
    void showCountdownAndVideo(const std::string& m, long long s, Callback v, Callback c) override {
      message = m;
      left = s;
      video = std::move(v);
      cancel = std::move(c);
    }
    std::string message;
    long long left = 0;
    Callback video, cancel;
  } dialog;
  PortSlot<FeaturePopupPort>& popups = engine.Service<CreaturePorts>().popups;
  popups.Attach(dialog);
  std::string& message = dialog.message;
  long long& left = dialog.left;
  Callback& video = dialog.video;
  Callback& cancel = dialog.cancel;
  FuzzletData& f = Put(1, 2, 4);
  f.isDefeated = true;
  // The creature fell 100 seconds ago and 200 are left, which makes the whole recovery 300
  // seconds. No frame runs in between, so the number is exact.
  f.defeatTime = now.Now().AddSeconds(-100);
  FuzzletSlotPopups::ShowPopupHealForFuzzlet(engine, "fuzzlet2");
  EXPECT_EQ(message, "Cindercurl's heart is broken. Recover it now?");
  EXPECT_EQ(left, 200);
  // The counts below add up from here. Cancelling refreshes the slots once and heals nothing; the
  // video heals, updates the top bar and brings the refreshes to two.
  calls.clear();
  cancel();
  EXPECT_TRUE(f.isDefeated);
  EXPECT_EQ(Count("refresh slots"), 1);
  video();
  EXPECT_FALSE(f.isDefeated);
  EXPECT_EQ(Count("top bar"), 1);
  EXPECT_EQ(Count("refresh slots"), 2);
  // The dialog is a local object, so it is taken out of the port slot before the test ends and the
  // object dies.
  popups.Detach(dialog);

  clawBusy = true;
  message.clear();
  FuzzletSlotPopups::ShowPopupHealForFuzzlet(engine, "fuzzlet2");
  EXPECT_EQ(message, "");
}

TEST_F(SlotTest, ThePadlocksSellTheSecondOpenSlotAtItsPriceAndThenTheThird) {
  struct Case {
    int slot2, slot3;
    int firstBuy;
    const char* firstText;
  };
  // The price follows the order of buying, not the padlock tapped: whichever of records 0 and 2
  // goes first costs slot2UnlockPrice, and the other then costs slot3UnlockPrice. A price of 0
  // reads "Free".
  for (Case c : {Case{20, 50, 2, "20"}, {20, 50, 0, "20"}, {0, 50, 0, "Free"}}) {
    SCOPED_TRACE(c.firstBuy);
    auto& prices = catalog.fuzzletInfos;
    prices.slot2UnlockPrice = c.slot2;
    prices.slot3UnlockPrice = c.slot3;
    // Only the middle slot starts open. This is set again in every pass because the pass before
    // has bought a slot.
    for (size_t i = 0; i < 3; ++i) data->fuzzletDatas[i]->isUnlocked = i == 1;
    data->SetDiamond(100);
    bool finished = false;
    FuzzletSlotPopups::ShowPopupUnlockFuzzlet(engine, c.firstBuy);
    unlockPopup->onFinished = [&finished](bool bought) { finished = bought; };
    Frames(1);
    EXPECT_EQ(unlockPopup->txtPrice->text(), c.firstText);
    EXPECT_EQ(unlockPopup->txtPrice->color(), Color::White());
    unlockPopup->OnOkClicked();
    Seconds(0.4);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(data->fuzzletDatas[static_cast<size_t>(c.firstBuy)]->isUnlocked);
    // From 100 diamonds this leaves 80 at a price of 20, and the full 100 when the slot is free.
    EXPECT_EQ(data->Diamond(), 100 - c.slot2);
    // 2 - firstBuy is the padlock still closed: 2 gives 0 and 0 gives 2.
    FuzzletSlotPopups::ShowPopupUnlockFuzzlet(engine, 2 - c.firstBuy);
    Frames(1);
    EXPECT_EQ(unlockPopup->txtPrice->text(), "50");
    // Leaving with the back key must not buy, although 50 diamonds could be paid.
    BackKey();
    EXPECT_FALSE(data->fuzzletDatas[static_cast<size_t>(2 - c.firstBuy)]->isUnlocked);
  }
}

// The diamond once sat over the "20" of the slot's price.
TEST_F(SlotTest, TheSlotPriceDrawsBesideItsDiamondAtAnyLength) {
  Renderer& renderer = engine.Service<Renderer>();
  // Ink is measured from real glyphs, so the font and picture assets are loaded even though the
  // screen is headless.
  renderer.LoadAssets(FUZZLET_ASSET_DIR);
  FuzzletSlotPopups::ShowPopupUnlockFuzzlet(engine, 2);
  // Bounds are taken after a second, once the popup has finished opening and its parts have
  // stopped moving.
  Seconds(1);
  GameObject* diamond = nullptr;
  // The diamond is a sibling of the price text under the button and is found by its object name,
  // so renaming it makes the assertion below fail.
  for (Transform* c : unlockPopup->txtPrice->transform().parent()->children())
    if (c->gameObject().name() == "Diamond") diamond = &c->gameObject();
  ASSERT_NE(diamond, nullptr);
  Rect icon = UiSystem::ScreenBounds(RectTransform::Of(*diamond));
  Rect button = UiSystem::ScreenBounds(RectTransform::Of(unlockPopup->txtPrice->transform().parent()->gameObject()));
  for (const char* price : {"20", "Free", "9999"}) {
    SCOPED_TRACE(price);
    auto ink = test::TextInk(renderer, *unlockPopup->txtPrice, price);
    ASSERT_TRUE(ink);
    // At least 8 units must separate them: an icon at x 100 that is 40 wide needs ink starting at
    // 148 or later. The other check keeps the longest price inside the button.
    EXPECT_GE(ink->x, icon.x + icon.w + 8) << "on the diamond";
    EXPECT_LE(ink->x + ink->w, button.x + button.w);
  }
}

TEST_F(SlotTest, ASlotsBubbleShowsItsLineAndFades) {
  FuzzletInGameController& s = Show(2, 3);
  s.boxChatController->Show("Delicious!");
  Frames(2);
  Text* line = s.boxChatController->gameObject().GetComponentInChildren<Text>();
  EXPECT_EQ(line->text(), "Delicious!");
  EXPECT_FLOAT_EQ(s.boxChatController->gameObject().GetComponent<CanvasGroup>()->alpha(), 1.0f);
  // The bubble fades through its CanvasGroup's alpha, so after this wait it is invisible while its
  // object and text are still there.
  Seconds(1.5);
  EXPECT_FLOAT_EQ(s.boxChatController->gameObject().GetComponent<CanvasGroup>()->alpha(), 0.0f);
}

}  // namespace
}  // namespace fz
