#pragma once
// What an item reward pays: gold, diamonds or a star (a star pays nothing by itself).
#include <array>
#include <cstdint>

#include "game/data/EnumNames.h"

namespace fz {

enum class ItemType : int32_t { Gold = 0, Diamond = 1, Star = 2, None = 10000 };

inline constexpr std::array<EnumName<ItemType>, 4> kItemTypeNames{{
    {ItemType::Gold, "Gold"}, {ItemType::Diamond, "Diamond"}, {ItemType::Star, "Star"}, {ItemType::None, "None"},
}};

template <>
struct EnumTraits<ItemType> {
  static constexpr const auto& names = kItemTypeNames;
};

}  // namespace fz
