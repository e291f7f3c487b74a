#pragma once
// Puts the game on an engine: registers its scenes and names the first one.
#include <string>

namespace fz {

class Engine;
struct Paths;

class Game {
 public:
  static constexpr const char* kFirstScene = "SplashScreen";
  static void RegisterScenes(Engine& engine);
};

}  // namespace fz
