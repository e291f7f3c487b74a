/*
 * Forwards the core's player data port to the DataManager singleton, looking the instance up on
 * each call instead of keeping a pointer.
 */
#include "game/scenes/DataManagerPort.h"

#include "game/data/DataManager.h"

namespace fz {

// The returned instance is dropped; the call itself is the whole effect.
void DataManagerPort::Access() { DataManager::Instance(); }
int DataManagerPort::tutorialStage() { return static_cast<int>(DataManager::Instance().tutorialStage); }
DateTime DataManagerPort::resetTime() { return DataManager::Instance().resetTime; }
// Hands out a reference, so the caller edits the list itself.
std::vector<int>& DataManagerPort::androidLocalNotificationIds() {
  return DataManager::Instance().androidLocalNotificationIds.mutableVector();
}
bool DataManagerPort::isNotificationEnabled() { return DataManager::Instance().isNotificationEnabled; }
void DataManagerPort::Save() { DataManager::Save(); }
void DataManagerPort::SetGoldAndDiamonds(int gold, int diamonds) {
  DataManager& d = DataManager::Instance();
  d.SetGold(gold);
  d.SetDiamond(diamonds);
}

}  // namespace fz
