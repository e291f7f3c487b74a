#pragma once
// The "ui-demo" scene: every widget kind on the game's skin, world sprites under the camera
// and a canvas in the world, for looking at them (fuzzlet --scene ui-demo).
namespace fz {

class Engine;
class Scene;

class UiDemoScene {
 public:
  static constexpr const char* kName = "ui-demo";
  // Registers the scene and the controllers its layouts name.
  static void Register(Engine& engine);
  static void Build(Scene& scene);
};

}  // namespace fz
