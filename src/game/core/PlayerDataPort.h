#pragma once
// What start-up and the application's lifecycle need of the player's data, and nothing
// more. The player-data store implements it (an adapter over DataManager); tests use a
// fake. Set it on CorePorts before the splash scene loads.
#include <vector>

#include "platform/DateTime.h"

namespace fz {

class PlayerDataPort {
 public:
  virtual ~PlayerDataPort() = default;
  // DataManager.Instance: loads the save file, or creates and saves a new player.
  virtual void Access() = 0;
  // The TutorialStage value: -1 Done, 0 SelectCharacterAndShowStory .. 6 RefreshMachine.
  virtual int tutorialStage() = 0;
  // When the claw machine next refills itself.
  virtual DateTime resetTime() = 0;
  // Ids of the scheduled local notifications, saved with the player.
  virtual std::vector<int>& androidLocalNotificationIds() = 0;
  virtual bool isNotificationEnabled() { return true; }
  // DataManager.Save.
  virtual void Save() = 0;
  // Debug action: sets both directly, bypassing the game's operations.
  virtual void SetGoldAndDiamonds(int gold, int diamonds) = 0;
};

}  // namespace fz
