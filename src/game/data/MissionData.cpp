/*
 * Hands out a daily set of missions and counts progress on them. CheckAndGenerateMissions replaces
 * the whole list once the reset time has passed, drawing one mission per tier and adding the
 * finish-all mission last. AddValueToMission then advances the matching mission, and a completion
 * also moves the finish-all mission one step.
 */
#include "game/data/MissionData.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameStatics.h"
#include "game/data/GameCatalog.h"
#include "game/data/SaveRanges.h"

namespace fz {

namespace {
struct MissionEvents {
  DataEvent completed;
};
}  // namespace

DataEvent& MissionData::onMissionCompleted() { return GameStatics::Of<MissionEvents>().completed; }

namespace {
std::shared_ptr<MissionDetail> MakeMission(const MissionItemInfo& from, Random& random) {
  auto m = std::make_shared<MissionDetail>();
  m->type = from.type;
  m->valueTarget = from.valueTarget;
  if (!from.rewards.empty())
    m->reward = std::make_shared<ItemData>(from.rewards[random.Range(0, static_cast<int>(from.rewards.size()))]);
  return m;
}
}  // namespace

void MissionData::CheckAndGenerateMissions(const DataContext& ctx) {
  if (missions.isNone()) missions.clear();
  DateTime now = ctx.Now();
  if (!(now > timeReset)) return;
  // A set made on the 5th at 14:00 lasts until the 6th at 00:00, whatever time of day it was made.
  timeReset = now.Date().AddDays(1);
  missions.clear();
  const auto& templates = ctx.Catalog().missionInfo.missions;
  std::vector<const MissionItemInfo*> candidates;
  std::vector<int> tiers;
  for (const MissionItemInfo& t : templates) {
    // Kept out of the tier draw because it is appended separately below.
    if (t.type == MissionType::FinishAllMission) continue;
    candidates.push_back(&t);
    // A negative tier leaves a template out of the draw.
    if (int tier = t.tier(); tier >= 0 && std::find(tiers.begin(), tiers.end(), tier) == tiers.end())
      tiers.push_back(tier);
  }
  std::sort(tiers.begin(), tiers.end());
  for (int tier : tiers) {
    std::vector<const MissionItemInfo*> inTier;
    for (const MissionItemInfo* c : candidates)
      if (c->tier() == tier) inTier.push_back(c);
    // Each tier was taken from a candidate, so inTier has at least one entry to draw from.
    const MissionItemInfo* pick = inTier[ctx.Rng().Range(0, static_cast<int>(inTier.size()))];
    missions.push_back(MakeMission(*pick, ctx.Rng()));
  }
  if (const MissionItemInfo* last = ctx.Catalog().missionInfo.Find(MissionType::FinishAllMission)) {
    auto m = MakeMission(*last, ctx.Rng());
    m->valueTarget = numberOfMission;
    missions.push_back(m);
  }
}

void MissionData::AddValueToMission(MissionType type, int value) {
  if (value == 0 || missions.empty()) return;
  MissionDetail* mission = nullptr;
  for (const auto& m : missions)
    if (m && m->type == type && !m->isReceived) {
      mission = m.get();
      break;
    }
  if (!mission) return;
  // The sum is formed in 64 bits so that a large value cannot overflow int before it is capped at
  // the target.
  long long old = mission->currentValue;
  long long raised = std::min<long long>(mission->valueTarget, old + value);
  mission->currentValue = static_cast<int>(raised);
  // True only on the call that reaches the target: with target 10, going from 8 by 5 stores 10 and
  // fires, while the next call finds 10 already there and does not.
  if (old + value >= mission->valueTarget && old < raised) {
    onMissionCompleted().Invoke();
    for (const auto& m : missions)
      if (m && m->type == MissionType::FinishAllMission && !m->isReceived) {
        // Raised directly rather than through AddValueToMission, so filling the finish-all mission
        // this way does not invoke the event again.
        m->currentValue = SaveRanges::Increment(m->currentValue);
        break;
      }
  }
}

}  // namespace fz
