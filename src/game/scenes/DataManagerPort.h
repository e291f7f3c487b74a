#pragma once
// The player data as start-up and the application's lifecycle see it: a thin adapter that
// lets the core services reach DataManager without knowing its records.
#include "game/core/PlayerDataPort.h"

namespace fz {

class DataManagerPort : public PlayerDataPort {
 public:
  void Access() override;
  int tutorialStage() override;
  DateTime resetTime() override;
  std::vector<int>& androidLocalNotificationIds() override;
  bool isNotificationEnabled() override;
  void Save() override;
  void SetGoldAndDiamonds(int gold, int diamonds) override;
};

}  // namespace fz
