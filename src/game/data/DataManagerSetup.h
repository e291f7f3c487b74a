#pragma once
// What DataManager is given before its first use: where the save goes, the two clocks, the
// game's Random, the stored settings (they hold the save's pass phrase) and a few hooks.
// Anything left unset falls back to a plain default (device clock, a fixed-seed Random, a
// steady stopwatch, the registered catalog).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fz {

class Clock;
class Random;
class SettingsStore;
class TimeSource;
struct GameCatalog;

struct DataManagerSetup {
  // Asks the platform for the private files directory; may return none or throw.
  std::function<std::optional<std::string>()> internalFilesDirectory;
  // The engine's persistent data directory, used when the platform gives no answer.
  std::string persistentDataDirectory;
  const Clock* now = nullptr;          // tamper-resistant clock
  const Clock* deviceClock = nullptr;  // the device's own time
  Random* random = nullptr;
  SettingsStore* settings = nullptr;
  const GameCatalog* catalog = nullptr;    // none: GameInformation::Instance()
  const TimeSource* stopwatch = nullptr;   // times saves and loads for the log
  // Applies the player's volumes to the sound categories "SFX" and "Music".
  std::function<void(float sfx, float music)> applyVolumes;
  // Called at the named steps of a save ("backup", "write", "written"); the crash test
  // stops a child process here.
  std::function<void(std::string_view step)> saveStepHook;
};

}  // namespace fz
