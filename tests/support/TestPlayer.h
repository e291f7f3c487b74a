#pragma once
// The player of a test: the player data set up in a scratch directory, on two manual clocks,
// with a seeded Random and in-memory settings. Every game static is reset when it is made
// and again when it goes, so declare it before a rig's engine: the engine (whose state it
// resets) then lives inside it. SetUp installs the set-up in the running game's state (the
// engine's, once one lives), so a rig calls it after making its engine.
// Header-only: it needs the game's DataManager.
#include <optional>
#include <string>

#include "engine/core/GameStatics.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/core/Random.h"
#include "engine/io/SettingsStore.h"
#include "game/data/DataManager.h"
#include "platform/ManualClock.h"
#include "support/TempDir.h"

namespace fz::test {

class TestPlayer {
 public:
  static constexpr uint64_t kSeed = 4242;
  static DateTime DefaultStart() { return DateTime::FromCivil(2026, 3, 14, 10, 0, 0); }

  explicit TestPlayer(DateTime start = DefaultStart()) : TestPlayer(start, start) {}
  TestPlayer(DateTime start, DateTime deviceStart) : now(start), device(deviceStart) {
    GameStatics::ResetForTest();
  }
  ~TestPlayer() { GameStatics::ResetForTest(); }
  TestPlayer(const TestPlayer&) = delete;
  TestPlayer& operator=(const TestPlayer&) = delete;

  // The set-up SetUp gives: saves in dir (the fallback in dir/fallback), the two clocks,
  // the player's Random unless given another, the settings, the stopwatch, and catalog
  // (none: the registered GameInformation).
  DataManagerSetup Setup(Random* rng = nullptr, const GameCatalog* catalog = nullptr) {
    DataManagerSetup s;
    s.internalFilesDirectory = [path = dir.path()]() -> std::optional<std::string> { return path; };
    s.persistentDataDirectory = dir.path() + "/fallback";
    s.now = &now;
    s.deviceClock = &device;
    s.random = rng ? rng : &random;
    s.settings = &settings;
    s.catalog = catalog;
    s.stopwatch = &stopwatch;
    return s;
  }
  void SetUp(Random* rng = nullptr, const GameCatalog* catalog = nullptr) { DataManager::SetUp(Setup(rng, catalog)); }
  // A second run on the same files: every game static reset, then the same set-up again.
  DataManager& Restart(Random* rng = nullptr, const GameCatalog* catalog = nullptr) {
    GameStatics::ResetForTest();
    SetUp(rng, catalog);
    return DataManager::Instance();
  }
  // The running game's player (made or loaded at the first call).
  DataManager& data() { return DataManager::Instance(); }
  // Both clocks move on, as a running device's would.
  void Advance(double seconds) {
    now.Advance(seconds);
    device.Advance(seconds);
  }

  TempDir dir;
  ManualClock now;     // the tamper-resistant clock
  ManualClock device;  // the device's own clock
  Random random{kSeed};
  SettingsStore settings;
  ManualTimeSource stopwatch;
};

}  // namespace fz::test
