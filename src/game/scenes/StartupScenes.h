#pragma once
// The scenes of start-up: the splash scene, which makes the long-lived objects (catalog,
// application manager, scene loader, back key) and routes by tutorial stage, and the plain
// one-button screen that stands for the menu until its full screen exists.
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
