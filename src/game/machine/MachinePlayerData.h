#pragma once
// What the machine reads of the player's data: the boost timers and the equipped
// character. One place, so the claw and the input stay free of the store's layout.
#include "game/data/BoostType.h"

namespace fz {

class MachinePlayerData {
 public:
  // The boost's timer runs past now.
  static bool IsBoostActive(BoostType type);
  // The catalog id of the character riding the claw (0 when none).
  static int EquippedCharacterId();
};

}  // namespace fz
