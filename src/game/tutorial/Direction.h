#pragma once
// Where the focus guide's pointing hand sits beside its hot spot.
#include <array>
#include <cstdint>

#include "game/data/EnumNames.h"

namespace fz {

enum class Direction : int32_t { Top = 0, Bottom = 1, Left = 2 };

inline constexpr std::array<EnumName<Direction>, 3> kDirectionNames{{
    {Direction::Top, "Top"}, {Direction::Bottom, "Bottom"}, {Direction::Left, "Left"}}};

template <>
struct EnumTraits<Direction> {
  static constexpr const auto& names = kDirectionNames;
};

}  // namespace fz
