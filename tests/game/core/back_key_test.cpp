/*
 * Checks how the back key runs the handler on top of a stack. Presses are injected as Escape
 * events, the controller reacts to them during the next engine frame, and the handlers write names
 * to a shared log that the tests compare. A handled press starts a short guard during which
 * further presses are ignored, so a test that wants a second answer first steps enough frames or
 * hides the object.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/core/PressBackKeyController.h"
#include "game/core/CoreFixture.h"
#include "support/LogCapture.h"

namespace fz {
namespace {

// A popup-like receiver: its close operation is what goes on the stack.
struct Closer {
  std::vector<std::string>* log;
  std::string name;
  void Close() { log->push_back(name); }
  void Fail() { throw std::runtime_error(name + " broke"); }
};

class BackKeyTest : public test::CoreFixture {
 protected:
  // The closing frame takes the new controller through one engine step before a test presses
  // anything.
  BackKeyTest() {
    engine.scenes().LoadSceneNow(Constants::kMainMenuScene);
    keys = engine.CreateGameObject("BackKey")->AddComponent<PressBackKeyController>();
    Frame();
  }
  // Escape down and up in one frame, as a quick tap.
  void Press() {
    auto& input = engine.Service<Input>();
    input.InjectKey(Key::Escape, true);
    input.InjectKey(Key::Escape, false);
    Frame();
  }
  BackKeyHandler Of(Closer& c) { return BackKeyHandler::Of(&c, &Closer::Close); }

  PressBackKeyController* keys = nullptr;
  std::vector<std::string> log;
  Closer bottom{&log, "bottom"}, top{&log, "top"};
};

TEST_F(BackKeyTest, TwoPressesWithinTheGuardCloseOnlyOneThing) {
  keys->RegisterNewCallback(Of(bottom));
  keys->RegisterNewCallback(BackKeyHandler::FromFunction([&] {
    top.Close();
    // Close alone leaves the entry on the stack, so this handler also takes itself off; it was
    // registered last, so it is the back one. Without this the last press would log top again.
    keys->RemoveCurrentCallback(keys->onKeyBackClicked.back());
  }));
  engine.time().SetTimeScale(0);  // the guard counts real time
  Press();
  Frame(4);
  Press();  // 5 frames (0.083 s) later: ignored
  EXPECT_EQ(log, (std::vector<std::string>{"top"}));
  // Six frames and the one inside Press make 7; with the 5 before them that is 12 frames, or 12/60
  // s.
  Frame(6);
  Press();  // 0.2 s after the first: heard
  EXPECT_EQ(log, (std::vector<std::string>{"top", "bottom"}));
}

TEST_F(BackKeyTest, StackCallsTheTopAndRemovesByValueWhereverItStands) {
  Closer middle{&log, "middle"};
  keys->RegisterNewCallback(Of(bottom));
  keys->RegisterNewCallback(Of(middle));
  keys->RegisterNewCallback(Of(top));
  keys->RemoveCurrentCallback(BackKeyHandler::Of(&middle, &Closer::Close));  // a fresh one matches
  keys->RemoveCurrentCallback(BackKeyHandler::Of(&middle, &Closer::Fail));   // same object, other operation
  ASSERT_EQ(keys->onKeyBackClicked.size(), 2u);
  Press();
  EXPECT_EQ(log, (std::vector<std::string>{"top"}));

  keys->ClearAllCallback();
  // Waits out the guard of the press above, which would otherwise swallow the next press and hide
  // what an empty stack does.
  Frame(12);
  Press();  // empty stack: nothing, and no guard armed
  keys->RegisterNewCallback(Of(bottom));
  // Comes one frame after the empty press, so bottom is heard only because that press started no
  // guard.
  Press();
  EXPECT_EQ(log, (std::vector<std::string>{"top", "bottom"}));
}

TEST_F(BackKeyTest, FailingHandlerIsLoggedWithTheSceneAndDropped) {
  Closer broken{&log, "broken"};
  keys->RegisterNewCallback(Of(bottom));
  keys->RegisterNewCallback(BackKeyHandler::Of(&broken, &Closer::Fail));
  test::LogCapture capture;
  Press();
  EXPECT_EQ(capture.Count(LogLevel::Error, "MenuScreen: broken broke"), 1);
  // The failing handler did not remove itself; the controller took it off, so the next press
  // reaches bottom.
  ASSERT_EQ(keys->onKeyBackClicked.size(), 1u);
  Frame(12);
  Press();
  EXPECT_EQ(log, (std::vector<std::string>{"bottom"}));
}

TEST_F(BackKeyTest, NothingHappensWhileCheckingIsOffOrOnKeyDownAlone) {
  keys->RegisterNewCallback(Of(top));
  // A press made while checking is off is lost, not saved up: the log is still empty after
  // checking is back on.
  keys->enableCheckBackKey = false;
  Press();
  keys->enableCheckBackKey = true;
  engine.Service<Input>().InjectKey(Key::Escape, true);  // held, not yet released
  Frame(3);
  EXPECT_TRUE(log.empty());
  engine.Service<Input>().InjectKey(Key::Escape, false);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"top"}));
}

TEST_F(BackKeyTest, HiddenDuringTheGuardItComesBackArmed) {
  keys->RegisterNewCallback(Of(top));
  Press();
  // The two presses are only 2 frames (0.033 s) apart, well inside the guard, so the second is
  // heard because hiding and showing the object resets it.
  keys->gameObject().SetActive(false);
  keys->gameObject().SetActive(true);
  Frame();
  Press();
  EXPECT_EQ(log, (std::vector<std::string>{"top", "top"}));
}

}  // namespace
}  // namespace fz
