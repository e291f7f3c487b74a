#include "game/machine/PlayBoosts.h"

namespace fz {

// The player data is not part of this build yet: no boost is ever in force.
bool PlayBoosts::IsActive(BoostType) { return false; }

}  // namespace fz
