#pragma once
// The player's creatures as the slots, the bag and the evolution popup show them: for each
// one owned, where it sits (slot or bag and the index), its id, name, level and max level,
// its form, whether it can evolve further and with how many stones, its elements and
// whether its heart is broken. Empty until the game has read the player's data, so looking
// never loads it earlier than the game would.
#include <nlohmann/json.hpp>

namespace fz {

class StateCreatures {
 public:
  static nlohmann::json Describe();
};

}  // namespace fz
