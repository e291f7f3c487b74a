#pragma once
// The game's own popups as scripted runs see them (catch, replace, unlock and any other
// popup the game has or will have): for each open one, under its object's name, its path,
// whether it is hiding, the texts, pictures and buttons shown in it by their paths inside it.
#include <nlohmann/json.hpp>

namespace fz {

class Engine;

class StatePopups {
 public:
  static nlohmann::json Describe(Engine& engine);
};

}  // namespace fz
