/*
 * Reads and changes the boost stocks and timers in the player's battle data. Use and Buy make
 * their checks before they change anything, and a successful one ends in Start, which sets the
 * timer and counts the mission. Boost records are reached through Battle(), which has missing ones
 * filled in first.
 */
#include "game/battle/BoostActions.h"

#include "game/data/GameCatalog.h"
#include "game/data/MissionData.h"
#include "game/data/MissionType.h"

namespace fz {

namespace {
// Every catalog boost has its records, also for a player made before the catalog was read.
BattleData& Battle() {
  BattleData& battle = *DataManager::Instance().battleData;
  if (battle.boostDatas.size() < DataManager::Context().Catalog().battleInfo.boostInfos.size())
    battle.InitIfNeeded(DataManager::Context());
  return battle;
}
const BattleInfo& Info() { return DataManager::Context().Catalog().battleInfo; }

MissionType MissionOf(BoostType type) {
  switch (type) {
    case BoostType::DoubleDamage: return MissionType::UseDouble;
    case BoostType::Strength: return MissionType::UseStrength;
    // Every other type counts as speed, so a new boost needs its own case here.
    default: return MissionType::UseSpeed;
  }
}
}  // namespace

bool BoostActions::IsRunning(BoostType type) {
  const BoostUsedData* timer = Battle().FindBoostUsedData(type);
  return timer && timer->IsAvailable(DataManager::Context());
}

int BoostActions::Stock(BoostType type) {
  const BoostData* stock = Battle().FindBoostData(type);
  return stock ? stock->quantity : 0;
}

std::vector<BoostType> BoostActions::IdleBoosts() {
  std::vector<BoostType> idle;
  for (const BoostInfo& b : Info().boostInfos)
    if (!IsRunning(b.boostType)) idle.push_back(b.boostType);
  return idle;
}

bool BoostActions::VideoOfferDue() {
  // With a delay of 60 seconds, a boost granted at 12:00:00 is offered again only after 12:01:00,
  // not at that exact moment.
  const DateTime again = Battle().lastTimeShowWatchVideoForBoost.AddSeconds(Info().delayWatchVideoForBoost);
  return !IdleBoosts().empty() && again < DataManager::Context().Now();
}

void BoostActions::Start(BoostType type) {
  BattleData& battle = Battle();
  BoostUsedData* timer = battle.FindBoostUsedData(type);
  if (!timer) {
    // The empty time is a placeholder that the assignment to timeEnd below replaces.
    battle.boostUsedDatas.push_back(std::make_shared<BoostUsedData>(type, DateTime{}));
    timer = battle.boostUsedDatas.back().get();
  }
  // Counted from now and not from the old end, so calling Start on a running boost restarts its
  // time instead of adding to it.
  timer->timeEnd = DataManager::Context().Now().AddSeconds(Info().boostDuration);
  DataManager::Instance().missionData->AddValueToMission(MissionOf(type), 1);
}

BoostActions::Result BoostActions::Use(BoostType type) {
  BoostData* stock = Battle().FindBoostData(type);
  if (!stock) return Result::Unknown;
  if (IsRunning(type)) return Result::Running;
  if (stock->quantity <= 0) return Result::NoStock;
  --stock->quantity;
  Start(type);
  return Result::Started;
}

BoostActions::Result BoostActions::Buy(BoostType type) {
  const BoostInfo* info = Info().FindBoost(type);
  BoostData* stock = Battle().FindBoostData(type);
  if (!info || !stock) return Result::Unknown;
  if (IsRunning(type)) return Result::Running;
  DataManager& data = DataManager::Instance();
  // The last check before the first change, so a refusal leaves diamonds and stock as they were.
  if (data.Diamond() < info->price) return Result::NotEnoughDiamonds;
  data.SetDiamond(data.Diamond() - info->price);
  // Use takes this unit out again, so the stock ends where it began.
  ++stock->quantity;
  return Use(type);
}

std::optional<BoostType> BoostActions::GrantVideoBoost(Random& random) {
  const std::vector<BoostType> idle = IdleBoosts();
  if (idle.empty()) return std::nullopt;
  const BoostType picked = idle[static_cast<size_t>(random.Range(0, static_cast<int>(idle.size())))];
  // VideoOfferDue measures its delay from this time, so it is written only when a boost is really
  // granted.
  Battle().lastTimeShowWatchVideoForBoost = DataManager::Context().Now();
  Start(picked);
  return picked;
}

}  // namespace fz
