// The shared message and confirm dialog: which buttons show, which callback each way out
// runs (after the hide, once), the back key, and the Watch-video button.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupRig.h"
#include "game/ui/SharedPopups.h"

namespace fz {
namespace {

// Kept apart from the gtest fixture so that a plain TEST can build its own rig with another
// AdsMode. NoticeTest joins the two for the tests that are happy with Demo.
class NoticeRig : public test::PopupRig {
 public:
  explicit NoticeRig(AdsMode mode = AdsMode::Demo) : PopupRig(mode) {
    std::string error;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(SharedPopups::Create(engine, &error)) << error;
    Frames(1);
    notice = PopupNoticeController::instance(engine);
  }
  PopupNoticeController::Callback Note(std::string what) {
    // Whether the notice is open is read when the callback runs, so one that runs before the hide
    // has ended gets " (while open)" added and fails the comparison.
    return [this, what] { calls.push_back(what + (notice->gameObject().activeSelf() ? " (while open)" : "")); };
  }
  void Message() { notice->Show("Oops", "Not enough gold.", "Done", Note("submit")); }
  void Dialog(bool withClose = false, bool video = false) {
    if (withClose)
      notice->Show("Reset", "Reset the machine?", "Yes", "No", Note("submit"), Note("cancel"), Note("close"), video);
    else
      notice->Show("Reset", "Reset the machine?", "Yes", "No", Note("submit"), Note("cancel"), video);
  }
  // Lists the visible buttons in the fixed order of the loop, so the expected lists do not depend
  // on where the layout puts them.
  std::vector<std::string> Buttons() const {
    std::vector<std::string> out;
    for (Button* b : {notice->_buttonDone, notice->_buttonOk, notice->buttonWatchVideo, notice->_buttonCancel})
      if (b->gameObject().activeSelf()) out.push_back(b->gameObject().name());
    return out;
  }
  bool open() const { return notice->gameObject().activeSelf(); }

  PopupNoticeController* notice = nullptr;
  std::vector<std::string> calls;
};

struct NoticeTest : ::testing::Test, NoticeRig {};

TEST_F(NoticeTest, AMessageHasOnlyDoneAndADialogOkAndCancel) {
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(open());
  Message();
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"_buttonDone"}));
  EXPECT_EQ(notice->_title->text(), "Oops");
  EXPECT_EQ(notice->_message->text(), "Not enough gold.");
  EXPECT_EQ(notice->_buttonDoneTitle->text(), "Done");
  EXPECT_EQ(notice->popupType, PopupNoticeController::PopupType::Message);
  EXPECT_TRUE(PopupNoticeController::isShowing(engine));
  EXPECT_EQ(notice->canvas->sortingOrder(), PopupNoticeController::kTopSortingOrder);

  // Shown over the open message without a hide in between, so the dialog must also take away the
  // Done button that the message had put up.
  Dialog();
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"_buttonOk", "_buttonCancel"}));
  EXPECT_EQ(notice->_buttonOkTitle->text(), "Yes");
  EXPECT_EQ(notice->_buttonCancelTitle->text(), "No");
  EXPECT_EQ(backKeys(), 1u);  // shown twice, one entry
}

TEST_F(NoticeTest, EachButtonClosesFirstAndThenRunsItsCallbackOnce) {
  struct Case {
    const char* name;
    bool message;
    const char* button;
    const char* call;
  };
  const Case cases[] = {
      {"done", true, "_buttonDone", "submit"},
      {"ok", false, "_buttonOk", "submit"},
      {"cancel", false, "_buttonCancel", "cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    if (c.message) Message();
    else Dialog();
    Seconds(0.5);
    Tap(c.button);
    // The entry for the back key goes as soon as the hide starts, while the callback still waits
    // for its end. From here on the back key can no longer close this notice a second time.
    EXPECT_EQ(backKeys(), 0u);
    EXPECT_TRUE(calls.empty());
    Tap(c.button);  // again while it hides
    Seconds(0.5);
    EXPECT_FALSE(open());
    // One entry in the list, although the button was tapped twice.
    EXPECT_EQ(calls, (std::vector<std::string>{c.call}));
  }
}

TEST_F(NoticeTest, TheBackKeyActsAsDoneOrCancelUnlessThereIsOnClose) {
  struct Case {
    const char* name;
    // Takes the rig as an argument because a lambda without captures is needed to fit a function
    // pointer.
    void (*show)(NoticeRig&);
    const char* call;
  };
  const Case cases[] = {
      {"message", [](NoticeRig& r) { r.Message(); }, "submit"},
      {"dialog", [](NoticeRig& r) { r.Dialog(); }, "cancel"},
      {"dialog with onClose", [](NoticeRig& r) { r.Dialog(true); }, "close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    c.show(*this);
    Frames(2);
    BackKey();
    Seconds(0.3);
    EXPECT_FALSE(open());
    // With onClose given, the back key runs only that: "cancel" must not appear beside "close".
    EXPECT_EQ(calls, (std::vector<std::string>{c.call}));
    EXPECT_EQ(backKeys(), 0u);
    BackKey();  // nothing left to close
    EXPECT_EQ(calls.size(), 1u);
  }
}

// Enter is the keyboard's way to the dialog's default: Done for a message, OK for a question.
TEST_F(NoticeTest, EnterPressesDoneOrOk) {
  const std::pair<void (*)(NoticeRig&), const char*> cases[] = {
      {[](NoticeRig& r) { r.Message(); }, "submit"},
      {[](NoticeRig& r) { r.Dialog(); }, "submit"},
  };
  for (const auto& [show, call] : cases) {
    calls.clear();
    show(*this);
    Seconds(0.5);
    engine.Service<Input>().InjectKey(Key::Enter, true);
    Frames(1);
    // The key is released after one frame, so the next case begins with a new press and not with a
    // key still held down.
    engine.Service<Input>().InjectKey(Key::Enter, false);
    Seconds(0.5);
    EXPECT_FALSE(open());
    EXPECT_EQ(calls, (std::vector<std::string>{call}));
  }
}

TEST_F(NoticeTest, WatchVideoReplacesOkOnlyWhenAVideoIsReady) {
  // The video flag alone is not enough. The same call gives OK here and the video button once a
  // video is loaded, and the last Dialog, with a video loaded but the flag off, gives OK again.
  Dialog(false, true);
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"_buttonOk", "_buttonCancel"}));
  LoadRewardedVideo();
  Dialog(false, true);
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"buttonWatchVideo", "_buttonCancel"}));
  // The video button stands in for OK, so it carries the title meant for OK.
  EXPECT_EQ(notice->txtButtonWatchVideoTitle->text(), "Yes");
  Dialog(false, false);
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"_buttonOk", "_buttonCancel"}));
}

TEST_F(NoticeTest, AWatchedVideoActsAsOkAndOneClosedEarlyChangesNothing) {
  auto ad = LoadRewardedVideo();
  Dialog(false, true);
  Seconds(0.5);
  Tap("buttonWatchVideo");
  ASSERT_EQ(ad->shows, 1);
  // Closing without a reward leaves the dialog as it was: still open, no callback run and its back
  // key entry in place.
  ad->Closed();  // given up
  Seconds(1);
  EXPECT_TRUE(open());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(backKeys(), 1u);

  // The next video is asked for only after this delay, so there is no request to answer before it
  // has passed.
  Seconds(VideoAdsManager::kRewardedReplaceDelay);
  auto next = ads->Answer(AdKind::Rewarded);
  Frames(1);
  // The dialog was not shown again, so its button must work with the new video as it stands.
  Tap("buttonWatchVideo");
  next->EarnReward();
  Frames(1);
  EXPECT_TRUE(open());  // hiding now
  Seconds(0.5);
  // The reward takes the same way out as OK: it starts the hide, and "submit" runs only when that
  // has ended.
  EXPECT_EQ(calls, (std::vector<std::string>{"submit"}));
  EXPECT_EQ(backKeys(), 0u);
}

// A pretend video pays 0.1 s later; a dialog cancelled meanwhile must not also submit.
TEST(NoticeVideo, ARewardForADialogClosedMeanwhileIsIgnored) {
  NoticeRig r(AdsMode::Instant);
  r.Dialog(false, true);
  r.Frames(2);
  // Both handlers are called with no frame in between, so the dialog is already closing when the
  // reward comes in.
  r.notice->OnButtonWatchVideoClick();
  r.notice->onButtonCancelClick();
  // One second leaves room for both the end of the hide and the late reward, so a wrong "submit"
  // would be in the list by now.
  r.Seconds(1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"cancel"}));
}

TEST(SharedPopupSet, ASecondSetRemovesItselfAndTheFirstSurvivesSceneLoads) {
  NoticeRig r;
  PopupNoticeController* first = r.notice;
  std::string error;
  // Creating a second set still counts as success. The extra set goes away within the next two
  // frames, and instance keeps pointing to the first.
  ASSERT_TRUE(SharedPopups::Create(r.engine, &error)) << error;
  r.Frames(2);
  EXPECT_EQ(r.engine.FindObjectsOfType<PopupNoticeController>(true).size(), 1u);
  EXPECT_EQ(PopupNoticeController::instance(r.engine), first);
  // The scene is registered empty, so a notice found after the load can only be the one that was
  // there before.
  r.engine.scenes().Register("Other", [](Scene&) {});
  r.engine.scenes().LoadSceneNow("Other");
  r.Frames(2);
  EXPECT_EQ(PopupNoticeController::instance(r.engine), first);
  // Showing it checks that the old notice still works after the load, which an equal pointer alone
  // would not tell.
  first->Show("A", "B", "OK");
  EXPECT_TRUE(PopupNoticeController::isShowing(r.engine));
}

}  // namespace
}  // namespace fz
