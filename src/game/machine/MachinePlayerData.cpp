#include "game/machine/MachinePlayerData.h"

namespace fz {

// The player data is not part of this build yet: no boost runs and nobody rides the claw.
bool MachinePlayerData::IsBoostActive(BoostType) { return false; }

int MachinePlayerData::EquippedCharacterId() { return 0; }

}  // namespace fz
