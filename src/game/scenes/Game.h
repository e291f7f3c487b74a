#pragma once
// Puts the game on an engine: the player data's set-up, the ports the core services reach
// it through, and every scene.
#include <string>

namespace fz {

class Engine;
class Layouts;
class TimeSource;
struct Paths;

class Game {
 public:
  static constexpr const char* kFirstScene = "SplashScreen";
  // Call once before the first scene loads. stopwatch times saves and loads for the log and
  // the bus's delivery budget (none: the steady clock); a run on fixed frames gives its
  // frame clock, so it repeats exactly.
  static void Install(Engine& engine, const Paths& paths, const TimeSource* stopwatch = nullptr);
  static void RegisterScenes(Engine& engine, const std::string& assetDir);
  // Every controller a layout file may name.
  static void RegisterUiControllers(Layouts& layouts);
};

}  // namespace fz
