/*
 * Guards each access to the player data, so callers get a neutral answer while it or the needed
 * record is missing.
 */
#include "game/machine/MachinePlayerData.h"

#include "game/data/DataManager.h"

namespace fz {

// Asks HasInstance first, so Instance is not called before the data exists.
DataManager* MachinePlayerData::Data() { return DataManager::HasInstance() ? &DataManager::Instance() : nullptr; }

bool MachinePlayerData::IsBoostActive(BoostType type) {
  DataManager* data = Data();
  if (!data || !data->battleData) return false;
  const BoostUsedData* used = data->battleData->FindBoostUsedData(type);
  return used && used->IsAvailable();
}

int MachinePlayerData::EquippedCharacterId() {
  DataManager* data = Data();
  return data && data->characterData ? data->characterData->equipedCharacter : 0;
}

void MachinePlayerData::Save() {
  if (Data()) DataManager::Save();
}

}  // namespace fz
