// The rating prompt's counters: the prompt after the eleventh win, after 31 more once
// postponed, never again once rated or refused, each answer kept for the next run; the
// review flow or the store page; counters clamped as they are read back.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "game/services/RateUsManager.h"
#include "game/services/ServicePorts.h"
#include "platform/PlatformServices.h"
#include "platform/RecordingLinkOpener.h"
#include "platform/RecordingStoreReview.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fz {
namespace {

// Plays won battles through the rating manager and checks when the prompt opens and what the
// stored counters hold afterwards. RateRig attaches a Prompt to the port through which the manager
// reaches its UI; Win reports one battle and runs a frame, and Press closes the prompt, passes on
// the answer and runs the frames the review flow needs. Two counters in the settings decide the
// outcome: the threshold is 10 plus 20 for each postponement, and a count of -1 ends the prompts
// for good. Tests that build rigs in a loop reset the game's statics before each.
constexpr const char* kCount = RateUsManager::kNumberOfLevelPlayed;
// Goes up by one on Later only. Rate and Never leave it alone and mark their answer by a count of
// -1.
constexpr const char* kRefused = RateUsManager::kNumberOfTimePlayerRefused;

// The prompt as the UI draws it: up when opened, until the test answers it.
struct Prompt : RatePromptPort {
  bool canOpenRatePrompt() const override { return free; }
  bool openRatePrompt() override {
    ++opened;
    open = true;
    return true;
  }
  bool ratePromptOpen() const override { return open; }
  // False stands for a screen taken by something else; the manager then holds the prompt back as
  // pending.
  bool free = true;
  bool open = false;
  int opened = 0;
};

enum class Answer { Rate, Later, Never };

class RateRig {
 public:
  // files: the settings live there, for a second run to read.
  explicit RateRig(const Paths* files = nullptr) {
    if (files) PlatformServices::InstallHeadless(engine, *files);
    auto& platform = engine.Service<PlatformServices>();
    // Left null when files are given, so the tests that steer the review flow use a rig without
    // them.
    if (!files) review = platform.recordedStoreReview();
    links = platform.recordedLinks();
    links->storeLinksLead = true;  // as on a phone with its store
    engine.Service<ServicePorts>().ratePrompt.Attach(prompt);
    // No prompt comes when there is no page to lead to, so a run on files is given one before its
    // manager is created.
    if (files) platform.settings().SetString("RateUs.storePage", "https://fuzzlet.example/rate");
    rate = engine.CreateGameObject("RateUsManager")->AddComponent<RateUsManager>();
    rate->androidBundleIdentifier = "com.fuzzlet.game";
  }
  // The prompt is declared after the engine and so destroyed before it; detaching keeps the port
  // from pointing at a dead prompt during the engine's teardown. One test has detached it already,
  // so a second Detach must do no harm.
  ~RateRig() { engine.Service<ServicePorts>().ratePrompt.Detach(prompt); }

  SettingsStore& settings() { return engine.Service<PlatformServices>().settings(); }
  int Stored(const char* key) { return settings().GetInt(key, 0); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // One won battle; true when the prompt came up.
  bool Win() {
    // Compares the number of openings, not the open flag, which would still be true from a prompt
    // left unanswered.
    int before = prompt.opened;
    rate->CheckIfPromptRateDialogue();
    Frames(1);
    return prompt.opened > before;
  }
  // Wins until the prompt comes up (at most limit); how many it took, or 0.
  int WinsToPrompt(int limit) {
    // Counts from 1, so 0 is free to mean that no prompt came. A prompt that did come is left open
    // for Press.
    for (int i = 1; i <= limit; ++i)
      if (Win()) return i;
    return 0;
  }
  void Press(Answer a) {
    // The prompt is down before the manager hears the answer, so it is not seen as open while the
    // answer is handled.
    prompt.open = false;
    if (a == Answer::Rate) rate->RateApp();
    if (a == Answer::Later) rate->RateLater();
    if (a == Answer::Never) rate->DontRateAgain();
    Frames(3);  // the review flow's request and launch answer on later frames
  }

  ManualTimeSource clock;
  Engine engine{clock};
  Prompt prompt;
  RecordingStoreReview* review = nullptr;
  RecordingLinkOpener* links = nullptr;
  RateUsManager* rate = nullptr;
};

TEST(RateUsManager, TheEleventhWinBringsThePromptAndAnUnansweredOneComesAfterTheNextWin) {
  RateRig t;
  test::LogCapture log;
  for (int win = 1; win <= 10; ++win) {
    EXPECT_FALSE(t.Win()) << win;
    EXPECT_EQ(t.Stored(kCount), win);
  }
  // The count must be above the threshold, not equal to it: the tenth win gives 10 against 10 and
  // stays quiet, the eleventh 11 against 10. As 10 stays stored, the next win makes 11 again.
  EXPECT_TRUE(t.Win());
  EXPECT_EQ(log.Count(LogLevel::Info, "count: 11 level to show: 10"), 1);
  EXPECT_EQ(t.Stored(kCount), 10);  // nothing is settled until the player answers
  // Closed some other way (the game quit): the next win asks again.
  t.prompt.open = false;
  EXPECT_TRUE(t.Win());
  EXPECT_EQ(t.prompt.opened, 2);
}

TEST(RateUsManager, EachAnswerIsKeptForTheNextRun) {
  struct Case {
    Answer answer;
    int count;
    int refusals;
    int winsToNextPrompt;  // 0: never within 100
  };
  const Case cases[] = {
      {Answer::Rate, -1, 0, 0},
      {Answer::Later, 0, 1, 31},  // 30 is not above the threshold 10 + 2 * 10 * 1
      {Answer::Never, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    GameStatics::ResetForTest();
    test::TempDir dir;
    Paths files{dir.path(), dir.path(), dir.path(), dir.path()};
    {
      RateRig t(&files);
      ASSERT_EQ(t.WinsToPrompt(11), 11);
      t.Press(c.answer);
    }
    // The first rig has been destroyed, so a separate store reads what that run really left on
    // disk.
    SettingsStore file(dir.File("settings.json"));
    ASSERT_TRUE(file.Load());
    // The fallback of 99 tells a stored 0, which Later must leave, from a key that was not
    // written.
    EXPECT_EQ(file.GetInt(kCount, 99), c.count);
    EXPECT_EQ(file.GetInt(kRefused, 0), c.refusals);
    GameStatics::ResetForTest();
    RateRig next(&files);
    EXPECT_EQ(next.WinsToPrompt(100), c.winsToNextPrompt);
    // A hundred more wins must not count up from -1, or the prompt would come back one day.
    if (c.count == -1) EXPECT_EQ(next.Stored(kCount), -1);
  }
}

TEST(RateUsManager, EachPostponementPutsThePromptTwentyWinsFurtherOff) {
  RateRig t;
  // Each Later sets the count to 0 and raises the threshold through 10, 30, 50 and 70; the first
  // win above each is one more, which gives these numbers.
  const int expected[] = {11, 31, 51, 71};
  for (int wins : expected) {
    EXPECT_EQ(t.WinsToPrompt(200), wins);
    t.Press(Answer::Later);
  }
  EXPECT_EQ(t.Stored(kRefused), 4);
}

TEST(RateUsManager, ALateLaterChangesNothingOnceRatedOrRefused) {
  for (Answer first : {Answer::Rate, Answer::Never}) {
    GameStatics::ResetForTest();
    RateRig t;
    t.settings().SetInt(kCount, 10);
    ASSERT_TRUE(t.Win());
    t.Press(first);
    // Taken at face value this would set the count to 0 and add a refusal, undoing the final
    // answer; -1 has to win.
    t.rate->RateLater();
    EXPECT_EQ(t.Stored(kCount), -1);
    EXPECT_EQ(t.Stored(kRefused), 0);
    EXPECT_EQ(t.WinsToPrompt(50), 0);
  }
}

// System level 20 goes straight to the page, while 21 and 30 try the review flow. A failed request
// falls back on the page, but a failed launch is only logged. Each way the player counts as having
// rated.
TEST(RateUsManager, RateOpensTheReviewFlowOrFallsBackOnTheStorePage) {
  struct Case {
    const char* name;
    int systemLevel;
    ReviewErrorCode requestError;
    ReviewErrorCode launchError;
    bool linkOpened;
    int launches;
    const char* logged;
  };
  const Case cases[] = {
      {"an old system opens the page", 20, ReviewErrorCode::NoError, ReviewErrorCode::NoError, true, 0,
       "opening the store page market://details?id=com.fuzzlet.game"},
      {"the review flow", 21, ReviewErrorCode::NoError, ReviewErrorCode::NoError, false, 1,
       "Launch Review Flow Success"},
      {"a failed request opens the page", 21, ReviewErrorCode::StoreNotFound, ReviewErrorCode::NoError, true, 0,
       "Request Flow Error: StoreNotFound"},
      {"a failed launch is logged", 30, ReviewErrorCode::NoError, ReviewErrorCode::LaunchFailed, false, 1,
       "Launch Review Flow Error: LaunchFailed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameStatics::ResetForTest();
    RateRig t;
    test::LogCapture log;
    t.review->systemLevel = c.systemLevel;
    t.review->requestError = c.requestError;
    t.review->launchError = c.launchError;
    t.settings().SetInt(kCount, 10);
    ASSERT_TRUE(t.Win());
    t.Press(Answer::Rate);
    EXPECT_TRUE(t.rate->isInAppReview);
    EXPECT_EQ(t.links->opened.size(), c.linkOpened ? 1u : 0u);
    if (c.linkOpened) EXPECT_EQ(t.links->opened[0], "market://details?id=com.fuzzlet.game");
    EXPECT_EQ(t.review->launches, c.launches);
    // The rows log at different levels, so both are added up; the sum still demands exactly one
    // such line.
    EXPECT_EQ(log.Count(LogLevel::Info, c.logged) + log.Count(LogLevel::Warning, c.logged), 1);
    EXPECT_EQ(t.Stored(kCount), -1);
  }
}

// The values go in as raw file text to meet the same reading as a damaged file. The largest count
// prompts without being raised, since one more would overflow. Fractions and text read as 0, so
// one win stores 1, and a count under -1 is kept as it stands.
TEST(RateUsManager, CountersReadFromTheSettingsAreClampedBeforeTheArithmetic) {
  struct Case {
    const char* name;
    const char* settings;  // the file's text
    bool prompt;           // after one more win
    int count;             // stored after it
  };
  const Case cases[] = {
      {"the largest count", R"({"NUMOFLEVELPLAYED1": 2147483647})", true, 2147483647},
      {"the largest refusals", R"({"NUMOFLEVELPLAYED1": 5, "NUMOFTIMEPLAYERREFUSED": 2147483647})", false, 6},
      {"negative refusals count as none", R"({"NUMOFLEVELPLAYED1": 10, "NUMOFTIMEPLAYERREFUSED": -7})", true, 10},
      {"a count below -1 is never again", R"({"NUMOFLEVELPLAYED1": -5})", false, -5},
      {"a count that is not a whole number starts again", R"({"NUMOFLEVELPLAYED1": 10.5})", false, 1},
      {"a count that is text starts again", R"({"NUMOFLEVELPLAYED1": "ten"})", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameStatics::ResetForTest();
    test::TempDir dir;
    // Written before the rig exists, so the platform finds it when it is installed.
    dir.Write("settings.json", c.settings);
    Paths files{dir.path(), dir.path(), dir.path(), dir.path()};
    RateRig t(&files);
    EXPECT_GE(t.rate->Threshold(t.rate->refusals()), 10);
    EXPECT_EQ(t.Win(), c.prompt);
    EXPECT_EQ(t.Stored(kCount), c.count);
  }
  // Refusals are capped before they are multiplied: 20 times INT_MAX does not fit an int and could
  // turn the threshold negative.
  EXPECT_EQ(RateRig().rate->Threshold(INT_MAX), 10 + 20 * RateUsManager::kMaxRefusals);
}

// The store link wins where such links lead somewhere; a platform page that is a web address works
// without a store. Next comes the manager's own web page, if it is a proper web link, and
// otherwise the link is empty.
TEST(RateUsManager, RateLeadsToTheStorePageWhereItOpensElseToTheWebPageElseNowhereAndThenNoPromptComes) {
  struct Case {
    const char* name;
    bool storeLinksLead;
    const char* storePage;  // the platform's, before the application id
    const char* webPage;
    const char* link;
  };
  const Case cases[] = {
      {"a store", true, "market://details?id=", "https://fuzzlet.example/rate", "market://details?id=com.fuzzlet.game"},
      {"no store here: the web page", false, "market://details?id=", "https://fuzzlet.example/rate",
       "https://fuzzlet.example/rate"},
      {"the platform's own web page", false, "https://fuzzlet.example/desk/", "", "https://fuzzlet.example/desk/com.fuzzlet.game"},
      {"nowhere", false, "market://details?id=", "", ""},
      {"a web page that is no link", false, "", "javascript:alert(1)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameStatics::ResetForTest();
    RateRig t;
    t.links->storeLinksLead = c.storeLinksLead;
    t.review->storePage = c.storePage;
    t.rate->ratingWebPage = c.webPage;
    EXPECT_EQ(t.rate->StorePageLink(), c.link);
    t.settings().SetInt(kCount, 10);
    // Tests the first character, which is 0 for an empty string, so page is false for the two rows
    // that lead nowhere.
    const bool page = *c.link != 0;
    EXPECT_EQ(t.Win(), page);
    // Without a page the wins go on counting.
    EXPECT_EQ(t.Stored(kCount), page ? 10 : 11);
  }
}

TEST(RateUsManager, WithoutAPromptToShowTheWinsGoOnCounting) {
  RateRig t;
  t.engine.Service<ServicePorts>().ratePrompt.Detach(t.prompt);
  t.settings().SetInt(kCount, 10);
  EXPECT_FALSE(t.Win());
  // This win passes the threshold, 11 against 10, yet it is stored, unlike one that brings a
  // prompt and leaves 10.
  EXPECT_EQ(t.Stored(kCount), 11);
}

TEST(RateUsManager, ThePromptWaitsUntilTheScreenIsFree) {
  RateRig t;
  t.prompt.free = false;
  t.settings().SetInt(kCount, 10);
  EXPECT_FALSE(t.Win());
  t.Frames(30);
  EXPECT_EQ(t.prompt.opened, 0);
  EXPECT_TRUE(t.rate->promptPending());
  EXPECT_FALSE(t.Win());  // a win meanwhile neither counts nor asks twice
  EXPECT_EQ(t.Stored(kCount), 10);
  t.prompt.free = true;
  // The pending prompt opens on the first frame with a free screen, without waiting for another
  // win.
  t.Frames(1);
  EXPECT_EQ(t.prompt.opened, 1);
  EXPECT_FALSE(t.rate->promptPending());
}

}  // namespace
}  // namespace fz
