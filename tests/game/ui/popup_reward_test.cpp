// The shared reward popups: the description, which of the double and OK buttons shows, the
// OK path with and without hiding, the double reward through a video, and the gift and tip
// popups' own ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameInformation.h"
#include "game/ui/PopupPorts.h"
#include "game/ui/PopupRewardController.h"
#include "game/ui/PopupRewardSpecialController.h"
#include "game/ui/PopupRig.h"
#include "game/ui/PopupTipController.h"
#include "game/ui/SharedPopups.h"

namespace fz {
namespace {

// Shows the shared popups in a test engine, steps time, taps buttons by name or presses the back
// key, and checks what is open and which callbacks ran. The rig creates all the shared popups at
// once, runs a frame and then looks up the three controllers the tests use. Callbacks append a
// word to one shared list, so a comparison with that list checks both which callbacks ran and in
// what order. Opening and closing take engine time, so tests step the engine before they look at
// the result. Video tests also load an ad first and end it by hand.
class RewardRig : public test::PopupRig {
 public:
  // A gtest ASSERT cannot be used in a constructor because it returns from the function, so a
  // failed creation is reported with EXPECT and construction goes on.
  explicit RewardRig(AdsMode mode = AdsMode::Demo) : PopupRig(mode) {
    std::string error;
    EXPECT_TRUE(SharedPopups::Create(engine, &error)) << error;
    Frames(1);
    reward = PopupRewardController::Instance(engine);
    special = PopupRewardSpecialController::Instance(engine);
    tip = PopupTipController::Instance(engine);
    // Before this stage the popup withholds the double button even when it is asked for, so the
    // video tests need the tutorial finished.
    DataManager::Instance().tutorialStage = TutorialStage::Done;
  }
  // The callback holds a copy of the word but a plain pointer to the rig, so the rig must outlive
  // any popup that may still call it.
  PopupBaseController::Callback Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  // Opens the popup first and attaches the three callbacks afterwards. A repeated call replaces
  // them, so no callback is recorded twice.
  void Coins(bool showDouble, bool hideOnOkay = true) {
    reward->Show(12, "item/gold", "Gold", "Congrats!you got", "OKAY", showDouble, hideOnOkay);
    reward->onPopupRewardClosed = Note("closed");
    reward->onDoubleReward = Note("double");
    reward->onOkayClicked = Note("okay");
  }
  bool shown(Button* b) const { return b->gameObject().activeSelf(); }
  bool open(Component* c) const { return c->gameObject().activeSelf(); }

  PopupRewardController* reward = nullptr;
  PopupRewardSpecialController* special = nullptr;
  PopupTipController* tip = nullptr;
  std::vector<std::string> calls;
};

// Inheriting from the rig lets test bodies call Tap, Seconds and Coins directly. It is built with
// the default Demo mode, so a test that needs another mode creates its own RewardRig.
struct RewardTest : ::testing::Test, RewardRig {};

TEST_F(RewardTest, EitherTheDoubleButtonOrOkAndNeitherBeforeTheTutorialIsDone) {
  struct Case {
    const char* name;
    TutorialStage stage;
    bool showDouble;
    bool doubleShown, okShown;
  };
  // Asking for the double hides OK at every stage, but the double button also needs the tutorial
  // to be done. GrabStoneAndCoin with showDouble true therefore leaves both hidden.
  const Case cases[] = {
      {"double offered", TutorialStage::Done, true, true, false},
      {"plain", TutorialStage::Done, false, false, true},
      {"double offered in the tutorial", TutorialStage::GrabStoneAndCoin, true, false, false},
      {"plain in the tutorial", TutorialStage::GrabStoneAndCoin, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataManager::Instance().tutorialStage = c.stage;
    // The popup is shown again without being closed, so Show must set both buttons afresh. The
    // third case has to hide the OK button that the second one left visible.
    Coins(c.showDouble);
    EXPECT_EQ(shown(reward->btnDoubleReward), c.doubleShown);
    EXPECT_EQ(shown(reward->btnOkay), c.okShown);
  }
  // With neither button, the back key still closes it.
  calls.clear();
  DataManager::Instance().tutorialStage = TutorialStage::GrabStoneAndCoin;
  Coins(true);
  Frames(2);
  BackKey();
  Seconds(0.5);
  EXPECT_FALSE(open(reward));
  // The back key takes the same path as OK: the okay callback first, then the closed one.
  EXPECT_EQ(calls, (std::vector<std::string>{"okay", "closed"}));
}

TEST_F(RewardTest, TheTextsAndPictureOfEachForm) {
  GameInformation catalog;  // the first of this engine's game
  ASSERT_TRUE(catalog.LoadFrom(FUZZLET_ASSET_DIR));
  // A quantity of 0 leaves the number out, giving "Diamond!" and not "0 Diamond!". The stone forms
  // below keep theirs, and the name stays singular: "3 Water Stone!".
  reward->Show(0, ItemType::Diamond);
  EXPECT_EQ(reward->txtDescription->text(), "Diamond!");
  EXPECT_EQ(reward->txtTitle->text(), "Congrats!you got");
  EXPECT_EQ(reward->txtOkay->text(), "OKAY");
  EXPECT_EQ(reward->imgIcon->sprite(), "item/diamond");
  reward->Show(3, StoneType::Water, false);
  EXPECT_EQ(reward->txtDescription->text(), "3 Water Stone!");
  EXPECT_EQ(reward->imgIcon->sprite(), "stone/Water");
  special->Show(2, StoneType::Fire);
  EXPECT_EQ(special->txtDescription->text(), "2 Fire Stone!");
  EXPECT_EQ(special->txtTitle->text(), "Congrats!you got");
  EXPECT_EQ(special->txtOkay->text(), "OKAY");
}

TEST_F(RewardTest, OkRunsOnOkayClickedThenClosesAndForgetsTheCallbacks) {
  Coins(false);
  Seconds(0.5);
  Tap("btnOkay");
  // Right after the tap only okay has run. The closed callback has to wait until the popup has
  // gone, which the next half second covers.
  EXPECT_EQ(calls, (std::vector<std::string>{"okay"}));
  Seconds(0.5);
  EXPECT_FALSE(open(reward));
  EXPECT_EQ(calls, (std::vector<std::string>{"okay", "closed"}));
  // All three are dropped, including the double callback that did not run, so a later showing
  // cannot fire one left over from this one.
  EXPECT_FALSE(reward->onPopupRewardClosed || reward->onDoubleReward || reward->onOkayClicked);
  EXPECT_EQ(backKeys(), 0u);
}

TEST_F(RewardTest, WithoutHideOnClickOkayOkLeavesItOpenWithItsCallbacks) {
  Coins(false, false);
  Seconds(0.5);
  Tap("btnOkay");
  Seconds(0.5);
  EXPECT_TRUE(open(reward));
  EXPECT_EQ(calls, (std::vector<std::string>{"okay"}));
  EXPECT_TRUE(reward->onPopupRewardClosed && reward->onDoubleReward && reward->onOkayClicked);
  EXPECT_EQ(backKeys(), 1u);
  // The caller closes it later itself.
  reward->Hide(Note("hidden"));
  Seconds(0.5);
  // The callback passed to Hide runs in place of onPopupRewardClosed, which is cleared without
  // being called: the list gains "hidden" but no "closed".
  EXPECT_EQ(calls, (std::vector<std::string>{"okay", "hidden"}));
  EXPECT_FALSE(reward->onPopupRewardClosed);
}

// The play screen's blocking mask while it lives: how many times it is up.
struct Mask : InteractionMaskPort {
  // Attaches itself to the engine's port slot for as long as it lives, so the engine must outlive
  // it. In the tests the engine belongs to the fixture and the mask is a local, which gives that
  // order.
  explicit Mask(Engine& engine) : slot(engine.Service<PopupPorts>().mask) { slot.Attach(*this); }
  ~Mask() override { slot.Detach(*this); }
  void ShowBlockInteractionMask() override { ++masks; }
  void HideBlockInteractionMask() override { --masks; }
  PortSlot<InteractionMaskPort>& slot;
  // A count and not a flag, so unbalanced calls show up: a second show without a hide gives 2, and
  // an extra hide gives -1.
  int masks = 0;
};

TEST_F(RewardTest, AWatchedVideoDoublesThroughOnDoubleRewardAndClosesAMomentLater) {
  Mask mask(engine);
  int& masks = mask.masks;
  // The video is loaded before the popup opens, because the double button can be pressed only when
  // a video is ready.
  auto ad = LoadRewardedVideo();
  Coins(true);
  EXPECT_TRUE(reward->btnDoubleReward->interactable());
  Seconds(0.5);
  Tap("btnDoubleReward");
  EXPECT_EQ(masks, 1);
  ASSERT_EQ(ad->shows, 1);
  // The reward arrives before the video closes. One frame later the double has run, the mask is
  // down and the button is disabled against a second claim, yet the popup is still open.
  ad->EarnReward();
  ad->Closed();
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"double"}));
  EXPECT_EQ(masks, 0);
  EXPECT_FALSE(reward->btnDoubleReward->interactable());
  EXPECT_TRUE(open(reward));
  Seconds(0.6);
  EXPECT_FALSE(open(reward));
  EXPECT_EQ(calls, (std::vector<std::string>{"double", "closed"}));
}

TEST_F(RewardTest, AVideoGivenUpTakesTheMaskDownAndDoublesNothing) {
  Mask mask(engine);
  int& masks = mask.masks;
  auto ad = LoadRewardedVideo();
  Coins(true);
  reward->OnDoubleClicked();
  // The video closes without EarnReward, so no callback may run and the popup must stay open for
  // the player.
  ad->Closed();
  Seconds(0.5);
  EXPECT_EQ(masks, 0);
  EXPECT_TRUE(open(reward));
  EXPECT_TRUE(calls.empty());
}

TEST_F(RewardTest, TheDoubleButtonDoesNothingWithoutAReadyVideo) {
  Coins(true);
  EXPECT_FALSE(reward->btnDoubleReward->interactable());
  // Calls the handler directly, going round the disabled button, so the handler's own check for a
  // ready video is what gets tested.
  reward->OnDoubleClicked();
  Seconds(1);
  EXPECT_TRUE(open(reward));
  EXPECT_TRUE(calls.empty());
}

// The reward popup hears every reward while it is open; only its own video doubles.
TEST(RewardVideo, ARewardForAnotherFeaturesVideoDoublesNothing) {
  // Built by hand because the fixture uses Demo mode. In Instant mode the test drives no ad
  // itself; stepping the engine is enough for the reward to arrive.
  RewardRig r(AdsMode::Instant);
  r.Coins(true);
  bool other = false;
  r.videoAds->ShowRewardedVideo([&] { other = true; });
  r.Seconds(1);
  EXPECT_TRUE(other);
  EXPECT_TRUE(r.calls.empty());
  EXPECT_TRUE(r.open(r.reward));
  // The same open popup now asks for its own video and does double, which shows that the earlier
  // silence was not a popup that had stopped listening.
  r.reward->OnDoubleClicked();
  r.Seconds(1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"double", "closed"}));
}

TEST_F(RewardTest, TheGiftPopupClosesOnOkOrTheBackKey) {
  // Both passes use the same popup, so closing it with OK must leave it fit to be shown again.
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "ok");
    special->Show(5, "item/star", "Star", "Congrats!you got", "OKAY");
    EXPECT_EQ(special->txtDescription->text(), "5 Star!");
    Seconds(0.5);
    if (backKey) BackKey();
    else Tap("btnOkay");
    Seconds(0.5);
    EXPECT_FALSE(open(special));
    EXPECT_EQ(backKeys(), 0u);
  }
}

TEST_F(RewardTest, TheTipRemembersOnlyAnOkAndRunsItsOwnOnClosed) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer. They cannot reach the
    // fixture by themselves, so the rig is passed in.
    void (*close)(RewardRig&);
    std::vector<std::string> calls;
    bool ticked;
  };
  // Ticking the box is an answer in itself: it reports "seen" and closes the tip with no tap on
  // OK. The other two ways out report only the close.
  const Case cases[] = {
      {"ok", [](RewardRig& r) { r.Tap("btnOkay"); }, {"seen", "closed"}, true},
      {"ticking the box", [](RewardRig& r) { r.Tap("toggleDontShowAgain"); }, {"seen", "closed"}, true},
      {"close button", [](RewardRig& r) { r.Tap("btnClose"); }, {"closed"}, false},
      {"back key", [](RewardRig& r) { r.BackKey(); }, {"closed"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    tip->Show("Drag the claw, then press GRAB.");
    tip->onClosed = Note("closed");
    tip->onDontShowAgainClicked = Note("seen");
    // Show must clear the tick, since the first two cases leave the toggle on.
    EXPECT_FALSE(tip->toggleDontShowAgain->isOn());
    EXPECT_EQ(tip->txtDescription->text(), "Drag the claw, then press GRAB.");
    Seconds(0.5);
    c.close(*this);
    Seconds(0.5);
    EXPECT_FALSE(open(tip));
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(tip->toggleDontShowAgain->isOn(), c.ticked);
    EXPECT_FALSE(tip->onClosed || tip->onDontShowAgainClicked);
    // The tip declares an onClosed of its own that hides the base class's member of the same name,
    // so the base one has to be named in full to check that it is empty too.
    EXPECT_FALSE(tip->PopupBaseController::onClosed);
    EXPECT_EQ(backKeys(), 0u);
  }
}

}  // namespace
}  // namespace fz
