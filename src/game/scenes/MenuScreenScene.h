#pragma once
// Builds the "MenuScreen" scene as a scene file would: the island with its walkers and the
// character's place (MenuIslandBuilder), the manager with its reward effects and touch
// blocker, the display ("menu_screen"), and the popups behind the display's buttons: the
// shops and the characters (MenuScreenEconomy), the missions, the spinner, the gallery with
// its detail, the settings with the credits, and the more-games popup.
namespace fz {

class Engine;
class Scene;

class MenuScreenScene {
 public:
  static constexpr const char* kName = "MenuScreen";

  static void Register(Engine& engine);
  static void Build(Scene& scene);
};

}  // namespace fz
