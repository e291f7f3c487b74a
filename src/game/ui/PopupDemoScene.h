#pragma once
// The popup gallery scene, "popup-demo": the gallery screen over the shared popups. It makes
// what the popups need when the run has none yet (back-key controller, video ads manager,
// the shared popups themselves), as the first scene of a run would.
#include <nlohmann/json_fwd.hpp>

namespace fz {

class Engine;
class Scene;

class PopupDemoScene {
 public:
  static constexpr const char* kName = "popup-demo";
  static constexpr const char* kLayout = "popup_demo";

  static void Register(Engine& engine);
  static void Build(Scene& scene);
  // The shared popups' state, with the gallery's under "gallery" while it runs.
  static nlohmann::json State(Engine& engine);
};

}  // namespace fz
