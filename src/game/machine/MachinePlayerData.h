#pragma once
// What the machine reads and writes of the player's data: the boost timers, the equipped
// character and the prizes saved with the machine. While no player data exists (a bare
// scene in a test) nothing runs, nobody rides the claw and nothing is saved.
#include "game/data/BoostType.h"

namespace fz {

class DataManager;

class MachinePlayerData {
 public:
  // The player data, or null before it was created.
  static DataManager* Data();
  // The boost's timer runs past now.
  static bool IsBoostActive(BoostType type);
  // The catalog id of the character riding the claw (0 when none).
  static int EquippedCharacterId();
  // Writes the player data to the save file.
  static void Save();
};

}  // namespace fz
