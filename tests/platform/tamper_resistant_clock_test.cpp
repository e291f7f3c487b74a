/*
 * Checks a game clock that turning the device clock back can't rewind. It takes its start from the
 * device time or the latest time stored by an earlier run, whichever is later, and then advances
 * by a monotonic source. Settings carry the latest time from one run to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/ManualTimeSource.h"
#include "engine/io/SettingsStore.h"
#include "platform/ManualClock.h"
#include "platform/TamperResistantClock.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fz {
namespace {

// Fixes the year and month, so the cases differ only in day and time.
DateTime At(int day, int hour, int minute = 0, int second = 0) { return DateTime::FromCivil(2026, 3, day, hour, minute, second); }

// One run of the game: settings read from the file, a device clock, a monotonic clock.
struct GameRun {
  explicit GameRun(const std::string& file, DateTime deviceNow) : settings(file), device(deviceNow) {
    // Must come before the clock is built, because the clock looks up the stored latest time when
    // it starts.
    settings.Load();
    clock = std::make_unique<TamperResistantClock>(device, monotonic, settings);
  }
  // Writes the latest time to the file, where the next GameRun finds it.
  ~GameRun() { settings.Flush(); }
  SettingsStore settings;
  ManualClock device;
  ManualTimeSource monotonic;
  // Declared last so that it is destroyed first, while the device, the monotonic source and the
  // settings it works with still exist.
  std::unique_ptr<TamperResistantClock> clock;
};

TEST(TamperResistantClock, NeverStartsBeforeTheLatestTimeOfAnEarlierRun) {
  struct Case {
    const char* what;
    DateTime firstDevice;
    double firstRunSeconds;
    DateTime secondDevice;
    DateTime expectedStart;
  };
  // In the first case the run ends at 12:01:30 on day 10, so a device showing day 9 is overruled
  // and the next run starts at 12:01:30. In the third the run ends at 12:01 and the device shows
  // 18:00, so the device wins.
  const Case cases[] = {
      {"device turned back a day", At(10, 12), 90, At(9, 12), At(10, 12, 1, 30)},
      {"device turned back a minute", At(10, 12), 600, At(10, 12, 9), At(10, 12, 10)},
      {"device moved on normally", At(10, 12), 60, At(10, 18), At(10, 18)},
      {"device moved forward is believed", At(10, 12), 0, At(20, 12), At(20, 12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string file = dir.File("settings.json");
    {
      GameRun first(file, c.firstDevice);
      first.monotonic.Advance(c.firstRunSeconds);
      EXPECT_EQ(first.clock->Now(), c.firstDevice.AddSeconds(c.firstRunSeconds));
    }
    GameRun second(file, c.secondDevice);
    EXPECT_EQ(second.clock->Now(), c.expectedStart);
    // The flag is expected exactly when the start differs from what the device says.
    EXPECT_EQ(second.clock->deviceWasBehind(), c.expectedStart != c.secondDevice);
  }
}

TEST(TamperResistantClock, IgnoresDeviceChangesWhileRunningAndCountsWholeSeconds) {
  SettingsStore settings;
  ManualClock device(At(10, 12));
  ManualTimeSource monotonic;
  TamperResistantClock clock(device, monotonic, settings);

  device.Set(At(1, 0));  // the player turns the device clock back mid-run
  monotonic.Advance(2.7);
  EXPECT_EQ(clock.Now(), At(10, 12, 0, 2));
  // The 0.7 s left over from before isn't lost: 2.7 and 0.3 make 3 whole seconds, where cutting
  // each step separately would give 2.
  monotonic.Advance(0.3);
  EXPECT_EQ(clock.Now(), At(10, 12, 0, 3));
  // The stored text puts the month first, so 03/10 is the tenth of March.
  EXPECT_EQ(settings.GetString(TamperResistantClock::kLatestKey), "03/10/2026 12:00:03");
}

TEST(TamperResistantClock, UnreadableStoredTimeIsReportedAndTheDeviceTimeUsed) {
  SettingsStore settings;
  settings.SetString(TamperResistantClock::kLatestKey, "yesterday-ish");
  ManualClock device(At(10, 12));
  ManualTimeSource monotonic;
  test::LogCapture log;
  TamperResistantClock clock(device, monotonic, settings);
  // A bad value must not stop the game from starting; it is treated as if no earlier time were
  // known.
  EXPECT_EQ(clock.Now(), At(10, 12));
  EXPECT_EQ(log.Count(LogLevel::Warning, "yesterday-ish"), 1);
}

}  // namespace
}  // namespace fz
