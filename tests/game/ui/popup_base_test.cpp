// The rules every popup keeps: opening sound and animation, the hide and its callbacks
// (onClosed, then the hide's own, each once, after the popup is inactive), the dropped
// second hide, the temporary hide, and a show that meets a hide still running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "game/ui/PopupBaseController.h"
#include "game/ui/PopupRig.h"

namespace fz {
namespace {

// Each test drives one popup that has an Animator and starts inactive. Time passes only when a
// test calls Frames or Seconds, so a check with no such call before it sees what the previous call
// did on the spot.
class PopupBase : public ::testing::Test, public test::PopupRig {
 protected:
  void SetUp() override {
    GameObject* obj = engine.CreateGameObject("Popup");
    animator = obj->AddComponent<Animator>(engine.Service<AnimatorSystem>().Controller("popup"));
    popup = obj->AddComponent<PopupBaseController>();
    obj->SetActive(false);
    // Clearing the audio record comes last, so nothing played while the object was set up counts
    // in Played.
    audio->Clear();
  }
  bool active() const { return popup->gameObject().activeSelf(); }
  // Callbacks that note, in order, what ran and whether the popup was still active.
  PopupBaseController::Callback Note(std::string what) {
    // active() is read when the callback runs, not when Note is called. A callback that comes too
    // early is recorded as "onClosed (while active)" and fails the comparison with the plain name.
    return [this, what] { calls.push_back(what + (active() ? " (while active)" : "")); };
  }
  int Played(const std::string& clip) const { return audio->CountPlayed(clip); }

  Animator* animator = nullptr;
  PopupBaseController* popup = nullptr;
  std::vector<std::string> calls;
};

TEST_F(PopupBase, ShowingPlaysTheOpeningSoundAndShowOrIdle) {
  struct Case {
    const char* name;
    bool animated;
    const char* state;
  };
  for (const Case& c : {Case{"animated", true, "Show"}, Case{"not animated", false, "Idle"}}) {
    SCOPED_TRACE(c.name);
    // The object is switched off directly instead of through Hide, so the second case starts
    // without a running hide or a close sound.
    popup->gameObject().SetActive(false);
    audio->Clear();
    popup->Show(c.animated);
    Frames(1);
    EXPECT_TRUE(active());
    EXPECT_TRUE(animator->IsName(c.state));
    EXPECT_EQ(Played("popupOpen"), 1);
    EXPECT_FALSE(popup->isHiding);
  }
}

TEST_F(PopupBase, ShowingAVisiblePopupReplaysTheSoundButNotTheAnimation) {
  popup->Show();
  Seconds(0.5);
  // The second Show has to meet a popup that has settled in Idle. Otherwise the Idle check after
  // it would say nothing about a replayed animation.
  ASSERT_TRUE(animator->IsName("Idle"));
  popup->Show();
  Frames(1);
  EXPECT_TRUE(animator->IsName("Idle"));
  EXPECT_EQ(Played("popupOpen"), 2);
}

TEST_F(PopupBase, HidingEndsInactiveThenRunsOnClosedThenTheHideCallbackOnce) {
  popup->Show(false);
  Frames(2);
  popup->onClosed = Note("onClosed");
  popup->Hide(Note("onFinished"));
  EXPECT_TRUE(popup->isHiding);
  EXPECT_EQ(Played("popupClose"), 1);
  // The two waits bracket the length of the hide: at 0.15 s it is still running and has called
  // nothing, at 0.25 s it is over.
  Seconds(0.15);
  EXPECT_TRUE(active());
  EXPECT_TRUE(calls.empty());
  Seconds(0.1);
  EXPECT_FALSE(active());
  EXPECT_FALSE(popup->isHiding);
  EXPECT_EQ(calls, (std::vector<std::string>{"onClosed", "onFinished"}));
  // Both callbacks are emptied once they have run, which is why the direct OnHideFinished below
  // finds nothing to call and the count stays at 2.
  EXPECT_FALSE(popup->onClosed);
  EXPECT_FALSE(popup->onHideFinished);
  popup->OnHideFinished();  // a stray end of animation later
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PopupBase, ASecondHideWhileHidingIsDroppedWithItsCallback) {
  popup->Show(false);
  Frames(2);
  popup->Hide(Note("first"));
  Frames(3);
  popup->Hide(Note("second"));
  Seconds(0.5);
  // The second callback is neither queued nor put in place of the first.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_EQ(Played("popupClose"), 1);
}

TEST_F(PopupBase, TheWaysToCloseDifferInSoundAndInOnClosed) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and get the popup and its callback
    // as arguments.
    void (*close)(PopupBaseController&, PopupBaseController::Callback);
    int closeSounds;
    std::vector<std::string> calls;
    bool keepsOnClosed;
  };
  const Case cases[] = {
      {"hide", [](PopupBaseController& p, PopupBaseController::Callback f) { p.Hide(f); }, 1,
       {"onClosed", "onFinished"}, false},
      {"temporary hide", [](PopupBaseController& p, PopupBaseController::Callback f) { p.HideTemporary(f); }, 0,
       {"onFinished"}, true},
      {"at once, without animation",
       [](PopupBaseController& p, PopupBaseController::Callback f) {
         p.onHideFinished = f;
         p.OnHideFinished();
       },
       0, {"onClosed", "onFinished"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    audio->Clear();
    popup->Show(false);
    Frames(2);
    // Set again for each case, because the temporary hide leaves its onClosed in place and the
    // next case must start with a fresh one.
    popup->onClosed = Note("onClosed");
    c.close(*popup, Note("onFinished"));
    Seconds(0.3);
    EXPECT_FALSE(active());
    EXPECT_EQ(Played("popupClose"), c.closeSounds);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(static_cast<bool>(popup->onClosed), c.keepsOnClosed);
  }
}

TEST_F(PopupBase, ATemporarilyHiddenPopupComesBackAndItsOpenerHearsTheRealClose) {
  popup->Show(false);
  Frames(2);
  popup->onClosed = Note("onClosed");
  popup->HideTemporary();
  Seconds(0.3);
  // onClosed is not set again here: the one given before the temporary hide has to last until the
  // real Hide. A single "onClosed" at the end shows that the temporary hide did not use it up.
  popup->Show(false);
  Frames(2);
  EXPECT_TRUE(active());
  EXPECT_FALSE(popup->isTemporaryHide);
  popup->Hide();
  Seconds(0.3);
  EXPECT_EQ(calls, (std::vector<std::string>{"onClosed"}));
}

// A show during a running hide used to be undone by that hide's end a moment later.
TEST_F(PopupBase, AShowDuringAHideFinishesThatHideFirstAndStaysOpen) {
  popup->Show(false);
  Frames(2);
  popup->onClosed = Note("onClosed");
  popup->Hide(Note("onFinished"));
  Frames(3);
  popup->Show();
  // No frame passes between Show and this check, so Show itself ends the running hide and calls
  // both callbacks. The plain names show that the popup was inactive at that moment, before it
  // opened again.
  EXPECT_EQ(calls, (std::vector<std::string>{"onClosed", "onFinished"}));
  // Long enough for the first hide's end to have come, had it still been pending.
  Seconds(1);
  EXPECT_TRUE(active());
  EXPECT_TRUE(animator->IsName("Idle"));
  EXPECT_FALSE(popup->isHiding);
}

TEST_F(PopupBase, APopupWithoutAnAnimatorClosesAtOnce) {
  auto* bare = engine.CreateGameObject("Bare")->AddComponent<PopupBaseController>();
  bare->gameObject().SetActive(false);
  bare->Show();
  EXPECT_TRUE(bare->gameObject().activeSelf());
  bool finished = false;
  bare->Hide([&] { finished = true; });
  // Checked without a frame in between: with no animation to wait for, Hide is complete when it
  // returns.
  EXPECT_TRUE(finished);
  EXPECT_FALSE(bare->gameObject().activeSelf());
  EXPECT_FALSE(bare->isHiding);
}

}  // namespace
}  // namespace fz
