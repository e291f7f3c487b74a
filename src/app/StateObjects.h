#pragma once
// The objects part of the state dump: every active named UI object and world sprite with its
// name, path, text, colour ("#RRGGBB"), sprite, alpha (with its groups'), visibility,
// interactability, sorting order, rotation, rectangle in reference pixels and how many active
// objects share its path; and where a scripted click lands on an object.
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Math.h"

namespace fz {

class Engine;
class GameObject;

class StateObjects {
 public:
  static nlohmann::json Describe(Engine& engine);
  // Centre in reference pixels: a UI rectangle's, or a world object's through the camera.
  static std::optional<Vec2> CenterOf(GameObject& obj);
  // Rectangle in reference pixels (x, y of the top-left corner), or nullopt off the UI.
  static std::optional<Rect> ScreenRect(GameObject& obj);
};

}  // namespace fz
