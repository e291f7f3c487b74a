#pragma once
// The panel demo scene, "panel-demo": a navigator over the three sample pages and the detail
// card, for trying pushes, pops, pop-to and the modal card by hand, in tests and screenshots.
namespace fz {

class Engine;
class Scene;

class PanelDemoScene {
 public:
  static constexpr const char* kName = "panel-demo";
  static constexpr const char* kLayout = "panel_demo";

  static void Register(Engine& engine);
  static void Build(Scene& scene);
};

}  // namespace fz
