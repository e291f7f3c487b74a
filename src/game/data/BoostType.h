/*
 * Ties boost values that are fixed integers to their text names and publishes the table through
 * EnumTraits, where enum-generic code can reach it.
 */
#pragma once
// The three timed boosts.
#include <array>
#include <cstdint>

#include "game/data/EnumNames.h"

namespace fz {

enum class BoostType : int32_t { DoubleDamage = 0, Strength = 1, Speed = 2 };

inline constexpr std::array<EnumName<BoostType>, 3> kBoostTypeNames{{
    {BoostType::DoubleDamage, "DoubleDamage"}, {BoostType::Strength, "Strength"}, {BoostType::Speed, "Speed"},
}};

template <>
struct EnumTraits<BoostType> {
  static constexpr const auto& names = kBoostTypeNames;
};

}  // namespace fz
