#pragma once
// Puts the game on an engine: the player data's set-up, the ports the core services reach
// it through, and every scene.
#include <string>

namespace fz {

class Engine;
class Layouts;
struct Paths;

class Game {
 public:
  static constexpr const char* kFirstScene = "SplashScreen";
  // Call once before the first scene loads.
  static void Install(Engine& engine, const Paths& paths);
  static void RegisterScenes(Engine& engine, const std::string& assetDir);
  // Every controller a layout file may name.
  static void RegisterUiControllers(Layouts& layouts);
};

}  // namespace fz
