/*
 * Ties each mission kind to a number and a name. The save reader casts the stored number straight
 * back to the enum, so renumbering a kind changes what existing saves mean.
 */
#pragma once
// The kinds of daily mission, each advanced by one game event (MissionInfo::MissionType).
#include <array>
#include <cstdint>

#include "game/data/EnumNames.h"

namespace fz {

enum class MissionType : int32_t {
  EvolveFuzzlet = 0,
  LevelUpFuzzlet = 1,
  ResetMachine = 2,
  UseDouble = 3,
  UseStrength = 4,
  UseSpeed = 5,
  CollectCoin = 6,
  CollectEgg = 7,
  Battle = 8,
  FinishAllMission = 9,
};

// The array size is fixed at 10: a new kind needs its row and a larger size together.
inline constexpr std::array<EnumName<MissionType>, 10> kMissionTypeNames{{
    {MissionType::EvolveFuzzlet, "EvolveFuzzlet"},
    {MissionType::LevelUpFuzzlet, "LevelUpFuzzlet"},
    {MissionType::ResetMachine, "ResetMachine"},
    {MissionType::UseDouble, "UseDouble"},
    {MissionType::UseStrength, "UseStrength"},
    {MissionType::UseSpeed, "UseSpeed"},
    {MissionType::CollectCoin, "CollectCoin"},
    {MissionType::CollectEgg, "CollectEgg"},
    {MissionType::Battle, "Battle"},
    {MissionType::FinishAllMission, "FinishAllMission"},
}};

template <>
struct EnumTraits<MissionType> {
  static constexpr const auto& names = kMissionTypeNames;
};

}  // namespace fz
