#pragma once
// The scene of start-up: the splash scene, which makes the long-lived objects (catalog,
// application manager, scene loader, back key) and routes by tutorial stage.
#include <string>

namespace fz {

class Engine;
class Scene;

class StartupScenes {
 public:
  static void Register(Engine& engine, const std::string& assetDir);
  static void BuildSplash(Scene& scene, const std::string& assetDir);
};

}  // namespace fz
