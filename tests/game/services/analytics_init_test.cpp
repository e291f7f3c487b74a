// The analytics start: the service's answer from another thread reaches the game only
// through the main-thread queue; collection follows the player's opt-in; failures are logged
// and the game goes on; one start per run.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/io/SettingsStore.h"
#include "game/services/AnalyticsInit.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"
#include "platform/RecordingAnalytics.h"
#include "support/LogCapture.h"

namespace fz {
namespace {

// Drives the analytics start on an engine stepped by hand and compares what the game sees with
// what a recording service was told. Start adds the component and runs one frame,
// AnswerFromAnotherThread gives the service's answer on a second thread, and Frames then lets the
// main-thread queue hand it over, so a frame must lie between an answer and a check of its effect.
// The game's state is read through static functions and outlives a rig, so the test that builds
// rigs in a loop resets the statics before each pass.
class AnalyticsRig {
 public:
  // The opt-in is stored before Start, so it is in place when the component comes up. Without it
  // the setting stays missing, which the tests expect to count as not opted in.
  explicit AnalyticsRig(bool optedIn = false) {
    if (optedIn) settings().SetInt(AnalyticsInit::kOptInSetting, 1);
  }
  void Start() {
    init = engine.CreateGameObject("AnalyticsInit")->AddComponent<AnalyticsInit>();
    Frames(1);
  }
  RecordingAnalytics& service() { return *engine.Service<PlatformServices>().recordedAnalytics(); }
  SettingsStore& settings() { return engine.Service<PlatformServices>().settings(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  void AnswerFromAnotherThread(DependencyStatus status) {
    std::thread t([this, status] { service().Answer(status); });
    // Joining here means the answer has been queued by the time the caller looks, so a test can
    // expect exactly one pending entry without a race.
    t.join();
  }

  ManualTimeSource clock;
  Engine engine{clock};
  AnalyticsInit* init = nullptr;
};

TEST(AnalyticsInit, TheAnswerFromAnotherThreadReachesTheGameOnTheMainThread) {
  AnalyticsRig t(true);
  t.Start();
  ASSERT_EQ(t.service().checks, 1);
  t.AnswerFromAnotherThread(DependencyStatus::Available);
  // Nothing of the game was touched from that thread: the answer waits in the queue.
  EXPECT_FALSE(AnalyticsInit::isAnalyticsInitialized());
  // UnavailableOther is also what is read before an answer has been handled, so the status alone
  // does not tell a failed check from one still open.
  EXPECT_EQ(AnalyticsInit::dependencyStatus(), DependencyStatus::UnavailableOther);
  EXPECT_FALSE(t.service().enabled);
  EXPECT_EQ(t.engine.Service<MainThreadQueue>().pending(), 1u);
  t.Frames(1);
  EXPECT_TRUE(AnalyticsInit::isAnalyticsInitialized());
  EXPECT_EQ(AnalyticsInit::dependencyStatus(), DependencyStatus::Available);
  EXPECT_TRUE(t.service().enabled);
  ASSERT_EQ(t.service().events.size(), 1u);
  EXPECT_EQ(t.service().events[0].name, "session_start");
}

TEST(AnalyticsInit, CollectionFollowsThePlayersOptInWhichIsKept) {
  AnalyticsRig t;
  AnalyticsInit::LogEvent(t.engine, "battle_won");  // before the start: dropped
  t.Start();
  t.AnswerFromAnotherThread(DependencyStatus::Available);
  t.Frames(1);
  ASSERT_TRUE(AnalyticsInit::isAnalyticsInitialized());
  EXPECT_FALSE(t.service().enabled);
  AnalyticsInit::LogEvent(t.engine, "battle_won");
  EXPECT_TRUE(t.service().events.empty());

  AnalyticsInit::SetOptedIn(t.engine, true);
  EXPECT_EQ(t.settings().GetInt(AnalyticsInit::kOptInSetting), 1);
  EXPECT_TRUE(AnalyticsInit::OptedIn(t.engine));
  EXPECT_TRUE(t.service().enabled);
  AnalyticsInit::LogEvent(t.engine, "battle_won", {{"wins", 2}});
  // Turning the switch on logs an event of its own, so the battle comes second. The one logged
  // while the switch was off is not sent afterwards.
  ASSERT_EQ(t.service().events.size(), 2u);
  EXPECT_EQ(t.service().events[0].name, "sharing_on");
  EXPECT_EQ(t.service().events[1].parameters["wins"], 2);

  AnalyticsInit::SetOptedIn(t.engine, false);
  // The fallback of 1 tells a stored 0 from a missing key, which would read as 1 and fail.
  EXPECT_EQ(t.settings().GetInt(AnalyticsInit::kOptInSetting, 1), 0);
  EXPECT_FALSE(t.service().enabled);
  AnalyticsInit::LogEvent(t.engine, "battle_won");
  EXPECT_EQ(t.service().events.size(), 2u);
}

TEST(AnalyticsInit, AFailedCheckIsLoggedAndTheGameGoesOnWithout) {
  {
    AnalyticsRig t(true);
    // Set before Start, because the check is made and fails within it; the log capture is opened
    // first for the same reason.
    t.service().failAtOnce = "the service is missing";
    test::LogCapture log;
    t.Start();
    EXPECT_EQ(log.Count(LogLevel::Error, "the service is missing"), 1);
    t.Frames(5);
    EXPECT_FALSE(AnalyticsInit::isAnalyticsInitialized());
  }
  for (DependencyStatus status : {DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableUpdateRequired}) {
    GameStatics::ResetForTest();
    AnalyticsRig t(true);
    test::LogCapture log;
    t.Start();
    t.AnswerFromAnotherThread(status);
    t.Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Error, DependencyStatusName(status)), 1);
    EXPECT_FALSE(AnalyticsInit::isAnalyticsInitialized());
    EXPECT_EQ(AnalyticsInit::dependencyStatus(), status);
    // The player had opted in, yet after a failed check the service is not told to switch
    // collection either way.
    EXPECT_TRUE(t.service().switches.empty());
    // The player's switch is kept, but nothing collects.
    AnalyticsInit::SetOptedIn(t.engine, true);
    AnalyticsInit::LogEvent(t.engine, "battle_won");
    EXPECT_TRUE(t.service().events.empty());
  }
}

TEST(AnalyticsInit, StartsOnceARun) {
  AnalyticsRig t;
  t.Start();
  t.AnswerFromAnotherThread(DependencyStatus::Available);
  t.Frames(1);
  t.engine.Destroy(&t.init->gameObject());
  t.Frames(1);
  t.Start();  // a scene that holds one again
  // The first component is gone by now, so the memory of having started is kept outside it.
  EXPECT_EQ(t.service().checks, 1);
  EXPECT_TRUE(AnalyticsInit::isAnalyticsInitialized());
}

}  // namespace
}  // namespace fz
