/*
 * Numbers the kinds of wheel slot and ties each to its text name through EnumTraits.
 */
#pragma once
// What a slot of the lucky spinner pays.
#include <array>
#include <cstdint>

#include "game/data/EnumNames.h"

namespace fz {

enum class SpinnerSlotType : int32_t { Gold = 0, Diamond = 1, Stone = 2, Star = 3, Boost = 4 };

// A new kind needs a row here and a larger array size, or it has no name.
inline constexpr std::array<EnumName<SpinnerSlotType>, 5> kSpinnerSlotTypeNames{{
    {SpinnerSlotType::Gold, "Gold"},
    {SpinnerSlotType::Diamond, "Diamond"},
    {SpinnerSlotType::Stone, "Stone"},
    {SpinnerSlotType::Star, "Star"},
    {SpinnerSlotType::Boost, "Boost"},
}};

template <>
struct EnumTraits<SpinnerSlotType> {
  static constexpr const auto& names = kSpinnerSlotTypeNames;
};

}  // namespace fz
