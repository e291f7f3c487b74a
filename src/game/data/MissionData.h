#pragma once
// The day's missions: one per reward tier of the catalog's templates, in ascending tier,
// then the final mission that counts the others' completions. Game code anywhere reports
// progress with AddValueToMission; a new list replaces the old after local midnight.
#include <memory>

#include "game/data/DataContext.h"
#include "game/data/DataEvent.h"
#include "game/data/List.h"
#include "game/data/MissionDetail.h"
#include "platform/DateTime.h"

namespace fz {

class MissionData {
 public:
  // The final mission's target.
  static constexpr int numberOfMission = 3;
  // Raised when a mission reaches its target (the running game's one event, never saved).
  static DataEvent& onMissionCompleted();

  DateTime timeReset;  // the day's missions stand until this moment
  List<std::shared_ptr<MissionDetail>> missions;

  // Draws the day's missions once now is past timeReset.
  void CheckAndGenerateMissions(const DataContext& ctx = DataContext::Current());
  // Progress for the first unclaimed mission of this kind, capped at its target.
  void AddValueToMission(MissionType type, int value);
};

}  // namespace fz
