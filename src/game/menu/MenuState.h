#pragma once
// What scripted runs see of the menu screen: each walker by slot (shown, where it stands in
// world units and in reference pixels, its depth, and whether it walks, jumps, is held or
// glides back), the ground's box and centre line, the creature held, and the character
// standing on the island. Null outside the menu screen.
#include <nlohmann/json.hpp>

namespace fz {

class MenuState {
 public:
  // {"walkers": [{"name", "shown", "x", "y", "z", "screenX", "screenY", "walking", "jumping",
  // "held", "returning", "state"}], "ground": {"left", "right", "bottom", "top", "centreY"},
  // "held": name or null, "character": name or null}
  static nlohmann::json Describe();
};

}  // namespace fz
