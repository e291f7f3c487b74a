#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "platform/LocalNotifications.h"
#include "platform/ManualClock.h"
#include "platform/PlatformServices.h"
#include "platform/RecordingNotifications.h"
#include "platform/TamperResistantClock.h"
#include "support/TempDir.h"

namespace fz {
namespace {

TEST(PlatformServices, StandInsByDefaultMoveOnlyWhenTold) {
  ManualTimeSource time;
  Engine engine(time);
  auto& p = engine.Service<PlatformServices>();
  ASSERT_FALSE(p.desktop());
  DateTime start = p.clock().Now();
  // Ten seconds of engine time leave the wall clock alone; it moves only through Advance on the
  // manual clock.
  engine.Step(10);
  EXPECT_EQ(p.clock().Now(), start);
  p.manualClock()->Advance(60);
  EXPECT_EQ(p.clock().Now(), start.AddSeconds(60));
  int id = p.notifications().Schedule({"t", "x", "t", "small_icon"}, 5);
  EXPECT_EQ(p.recordedNotifications()->scheduled.at(0).id, id);
}

TEST(PlatformServices, DesktopKeepsTheScheduleAndTheLatestTimeForTheNextRun) {
  test::TempDir dir;
  Paths paths{dir.path(), dir.path(), dir.path(), dir.path()};
  {
    ManualTimeSource time;
    Engine engine(time);
    auto& p = PlatformServices::InstallDesktop(engine, paths);
    ASSERT_TRUE(p.desktop());
    EXPECT_EQ(&engine.Service<PlatformServices>(), &p);
    p.notifications().Schedule({"Claw machine reseted", "Let's collect new fuzzlet now!", "Claw machine reseted",
                                "small_icon"},
                               86400);  // far off: never shown by this test
    // The schedule is already on disk while the engine is alive, so it doesn't depend on an
    // orderly shutdown.
    EXPECT_TRUE(Files::Exists(dir.File("notifications.json")));
  }
  SettingsStore settings(dir.File("settings.json"));
  ASSERT_TRUE(settings.Load());
  // Parsing the stored text proves that it is a readable time and not just present.
  EXPECT_TRUE(DateTime::Parse(settings.GetString(TamperResistantClock::kLatestKey)).has_value());
  auto schedule = Files::Read(dir.File("notifications.json"));
  ASSERT_TRUE(schedule);
  EXPECT_NE(schedule->find("Let's collect new fuzzlet now!"), std::string::npos);
}

}  // namespace
}  // namespace fz
