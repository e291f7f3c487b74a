/*
 * Drives the application manager through start, pause, resume and quit on a headless engine and
 * checks what reaches the player data, the notifications and the stored settings. The fixture
 * attaches a counting tween port and loads the menu scene; a test then creates the manager and
 * sends it engine events or calls it directly. Most outcomes are read from the fake player data
 * and the recorded notifications, which all steps of a test share. The last tests cover the shop,
 * the debug actions and the handling of a second or not yet awake manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "game/core/ApplicationManager.h"
#include "game/core/CoreFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fz {
namespace {

class ApplicationManagerTest : public test::CoreFixture {
 protected:
  ApplicationManagerTest() {
    engine.Service<CorePorts>().tweens.Attach(tweens);
    engine.scenes().LoadSceneNow(Constants::kMainMenuScene);
  }
  // Detached here because the tween port is a member of this class and is destroyed before the
  // engine in the base class.
  ~ApplicationManagerTest() override { engine.Service<CorePorts>().tweens.Detach(tweens); }
  ApplicationManager* Make() {
    auto* m = engine.CreateGameObject("ApplicationManager")->AddComponent<ApplicationManager>();
    // One frame lets the new manager wake and start before the test goes on.
    Frame();
    return m;
  }
  DateTime Now() { return gameClock().Now(); }

  struct Tweens : TweenSetupPort {
    void initTweening() override { ++inits; }
    int inits = 0;
  } tweens;
  int& tweenInits = tweens.inits;
};

TEST_F(ApplicationManagerTest, StartLoadsThePlayerAndCancelsWhatAnEarlierRunScheduled) {
  // Filled in before the manager exists, since its start is what cancels these ids and empties the
  // list.
  data.ids = {41, 42};
  Make();
  EXPECT_EQ(data.accesses, 1);
  EXPECT_EQ(tweenInits, 1);
  EXPECT_EQ(notifications().cancelled, (std::vector<int>{41, 42}));
  EXPECT_TRUE(data.ids.empty());
}

TEST_F(ApplicationManagerTest, PauseWithTheRefillHalfAnHourAwaySchedulesItAndResumeCancelsIt) {
  auto* m = Make();
  data.reset = Now().AddSeconds(1800);
  engine.ApplicationPause(true);
  ASSERT_EQ(notifications().scheduled.size(), 1u);
  const auto& n = notifications().scheduled[0];
  EXPECT_EQ(n.delaySeconds, 1800);
  EXPECT_EQ(n.notification.title, "Claw machine reseted");
  EXPECT_EQ(n.notification.text, "Let's collect new fuzzlet now!");
  EXPECT_EQ(n.notification.ticker, "Claw machine reseted");
  EXPECT_EQ(n.notification.smallIcon, "small_icon");
  // The id is kept in the player data, so that a resume or a later start knows what to cancel.
  EXPECT_EQ(data.ids, (std::vector<int>{n.id}));
  EXPECT_EQ(data.saves, 1);
  EXPECT_TRUE(m->paused);

  // Copied out because n refers into the scheduled list, which the resume empties.
  int id = n.id;
  engine.ApplicationPause(false);
  EXPECT_TRUE(notifications().scheduled.empty());
  EXPECT_EQ(notifications().cancelled.back(), id);
  EXPECT_TRUE(data.ids.empty());
  EXPECT_FALSE(m->paused);
}

TEST_F(ApplicationManagerTest, RefillNotAheadSchedulesNothingButStillSaves) {
  Make();
  struct Case {
    const char* what;
    double refillIn;  // seconds from now
    bool notificationsOn;
  };
  // A refill due in 0 seconds counts as not ahead, so the time left must be greater than zero for
  // a notification.
  const Case cases[] = {{"refill past", -600, true}, {"refill now", 0, true}, {"notifications off", 1800, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    data.reset = Now().AddSeconds(c.refillIn);
    data.notificationsOn = c.notificationsOn;
    // The saves add up over the cases, so each case compares with the count just before its own
    // pause.
    int saves = data.saves;
    engine.ApplicationPause(true);
    EXPECT_TRUE(notifications().scheduled.empty());
    EXPECT_TRUE(data.ids.empty());
    EXPECT_EQ(data.saves, saves + 1);
    // Without the resume, the next case's pause would be taken for a repeat and would not save.
    engine.ApplicationPause(false);
  }
}

TEST_F(ApplicationManagerTest, PauseReportedTwiceInARowSavesAndSchedulesOnce) {
  Make();
  data.reset = Now().AddSeconds(1800);
  engine.ApplicationPause(true);
  engine.ApplicationPause(true);
  EXPECT_EQ(data.saves, 1);
  EXPECT_EQ(notifications().scheduled.size(), 1u);
  // A resume ends the pause, so the one after it is new and saves again.
  engine.ApplicationPause(false);
  engine.ApplicationPause(true);
  EXPECT_EQ(data.saves, 2);
}

TEST_F(ApplicationManagerTest, QuittingWithoutAPauseSavesAndSchedulesLikeAPause) {
  struct Case {
    const char* what;
    bool pausedFirst;
    int saves;
  };
  const Case cases[] = {{"window closed", false, 1}, {"closed while in the background", true, 1}};
  auto* m = Make();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // New player data for each case, so its saves and ids start from nothing.
    test::FakePlayerData fresh;
    engine.Service<CorePorts>().data = &fresh;
    // Clears what the case before left behind; otherwise the quit could be taken for one that
    // follows a pause.
    m->paused = false;
    fresh.reset = Now().AddSeconds(1800);
    if (c.pausedFirst) m->OnApplicationPause(true);
    m->OnApplicationQuit();
    EXPECT_EQ(fresh.saves, c.saves);
    EXPECT_EQ(fresh.ids.size(), 1u);
    // Put back before fresh goes out of scope, so the port never points at a destroyed object.
    engine.Service<CorePorts>().data = &data;
  }
}

TEST_F(ApplicationManagerTest, PauseFlushesTheStoredSettings) {
  test::TempDir dir;
  platform().settings() = SettingsStore(dir.File("settings.json"));
  platform().settings().SetInt("NUMOFLEVELPLAYED1", 3);
  Make();
  engine.ApplicationPause(true);
  // A second store reads the file itself, so the value must have reached the disk and not just the
  // memory of the first.
  SettingsStore reread(dir.File("settings.json"));
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.GetInt("NUMOFLEVELPLAYED1"), 3);
}

TEST_F(ApplicationManagerTest, NotificationsCloserThanTenMinutesInOnePauseAreOne) {
  auto* m = Make();
  struct Case {
    double first, second;
    size_t expected;
  };
  // The limit is 600 seconds in either direction: 1800 and 2399 lie 599 apart and give one
  // notification, while 1800 and 2400 lie exactly 600 apart and give two.
  const Case cases[] = {{1800, 1800, 1}, {1800, 2399, 1}, {1800, 1201, 1}, {1800, 2400, 2}, {1800, 1200, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    // The manager compares with the times already in this list, so leftovers from the case before
    // would suppress new notifications.
    m->scheduledTimeLefts.clear();
    notifications().scheduled.clear();
    m->ScheduleNotification("a", "b", c.first);
    m->ScheduleNotification("a", "b", c.second);
    EXPECT_EQ(notifications().scheduled.size(), c.expected);
  }
}

TEST_F(ApplicationManagerTest, FailureWhileSchedulingIsLoggedAndTheSaveStillRuns) {
  Make();
  // Reading the reset time now throws in the middle of scheduling. The error must be caught and
  // logged there, or the save after it would be skipped.
  data.failResetTime = true;
  test::LogCapture log;
  engine.ApplicationPause(true);
  EXPECT_EQ(log.Count(LogLevel::Error, "resetTime unreadable"), 1);
  EXPECT_EQ(data.saves, 1);
}

TEST_F(ApplicationManagerTest, ShopOpensOnThePlayScreenElseTheMenuScreenElseNowhere) {
  auto* m = Make();
  struct Case {
    const char* what;
    bool play, menu;
    std::vector<std::string> expected;
  };
  // Gold asks for tab 1 and gems for tab 0. In the first case both screens are present, yet only
  // the play screen is recorded, so the menu screen is a fallback.
  const Case cases[] = {
      {"play screen", true, true, {"play 1", "play 0"}},
      {"menu screen", false, true, {"menu 1", "menu 0"}},
      {"neither", false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> opened;
    int closed = 0;
    // Whichever screen is open answers for its own shop.
    struct Screen : ShopPort {
      Screen(std::vector<std::string>& opened, const Case& c) : opened(opened), c(c) {}
      bool openPlayScreenShop(int tab, std::function<void()> onClosed) override { return Open("play", c.play, tab, onClosed); }
      bool openMenuScreenShop(int tab, std::function<void()> onClosed) override { return Open("menu", c.menu, tab, onClosed); }
      bool Open(const char* name, bool present, int tab, const std::function<void()>& onClosed) {
        if (!present) return false;
        opened.push_back(std::string(name) + " " + std::to_string(tab));
        onClosed();
        return true;
      }
      std::vector<std::string>& opened;
      const Case& c;
    } screen(opened, c);
    PortSlot<ShopPort>& shop = engine.Service<CorePorts>().shop;
    shop.Attach(screen);
    m->OpenShopGold([&] { ++closed; });
    m->OpenShopGem([&] { ++closed; });
    EXPECT_EQ(opened, c.expected);
    // The callback comes back once for each shop opened; with no screen present it is not called
    // at all.
    EXPECT_EQ(closed, static_cast<int>(c.expected.size()));
    // The screen is local to this pass of the loop and must leave the slot before it is destroyed.
    shop.Detach(screen);
  }
}

TEST_F(ApplicationManagerTest, DebugActions) {
  auto* m = Make();
  m->CheatGoldDiamond();
  EXPECT_EQ(data.gold, 999999);
  EXPECT_EQ(data.diamonds, 9999);
  m->DoubleTimeScale();
  m->DoubleTimeScale();
  m->ReduceTimeScaleByHalf();
  // From the normal scale of 1, doubling twice and halving once gives 1 × 2 × 2 / 2 = 2.
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 2.0f);
}

TEST_F(ApplicationManagerTest, ASecondManagerNeitherInitializesNorSaves) {
  Make();
  Make();
  data.reset = Now().AddSeconds(1800);
  engine.ApplicationPause(true);
  EXPECT_EQ(data.accesses, 1);
  EXPECT_EQ(data.saves, 1);
  // The second manager does not stay beside the first, so the pause reaches one manager and saves
  // once.
  EXPECT_EQ(engine.FindObjectsOfType<ApplicationManager>(true).size(), 1u);
}

TEST_F(ApplicationManagerTest, InstanceFindsAManagerNotYetAwakeAndInitializesItOnce) {
  ApplicationManager* made = nullptr;
  {
    // Inside the scope the new component is not woken yet, so ins() is still null. instance() has
    // to search the engine for it and initialize it on the spot.
    Engine::BuildScope scope(engine);  // as while a scene is being built
    made = engine.CreateGameObject("ApplicationManager")->AddComponent<ApplicationManager>();
    EXPECT_EQ(ApplicationManager::ins(), nullptr);
    EXPECT_EQ(ApplicationManager::instance(engine), made);
    EXPECT_EQ(data.accesses, 1);
  }
  // The delayed wake-up comes with this frame and must not load the player a second time.
  Frame();
  EXPECT_EQ(data.accesses, 1);
  EXPECT_EQ(engine.FindObjectsOfType<ApplicationManager>(true).size(), 1u);
}

}  // namespace
}  // namespace fz
