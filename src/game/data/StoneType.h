#pragma once
// The sixteen elements of stones and creature types, plus None (an empty stone slot).
// The name of a value is its display name ("Fire").
#include <array>
#include <cstdint>

#include "game/data/EnumNames.h"

namespace fz {

enum class StoneType : int32_t {
  Bug = 0,
  Dark = 1,
  Dragon = 2,
  Electric = 3,
  Fairy = 4,
  Fighting = 5,
  Fire = 6,
  Fly = 7,
  Ghost = 8,
  Grass = 9,
  Ice = 10,
  Poison = 11,
  Psychic = 12,
  Rock = 13,
  Steel = 14,
  Water = 15,
  None = 10000,
};

inline constexpr std::array<EnumName<StoneType>, 17> kStoneTypeNames{{
    {StoneType::Bug, "Bug"},         {StoneType::Dark, "Dark"},       {StoneType::Dragon, "Dragon"},
    {StoneType::Electric, "Electric"}, {StoneType::Fairy, "Fairy"},   {StoneType::Fighting, "Fighting"},
    {StoneType::Fire, "Fire"},       {StoneType::Fly, "Fly"},         {StoneType::Ghost, "Ghost"},
    {StoneType::Grass, "Grass"},     {StoneType::Ice, "Ice"},         {StoneType::Poison, "Poison"},
    {StoneType::Psychic, "Psychic"}, {StoneType::Rock, "Rock"},       {StoneType::Steel, "Steel"},
    {StoneType::Water, "Water"},     {StoneType::None, "None"},
}};

template <>
struct EnumTraits<StoneType> {
  static constexpr const auto& names = kStoneTypeNames;
};

// The sixteen real elements in value order (None left out).
inline constexpr std::array<StoneType, 16> kAllElements{
    StoneType::Bug,   StoneType::Dark,  StoneType::Dragon, StoneType::Electric, StoneType::Fairy,  StoneType::Fighting,
    StoneType::Fire,  StoneType::Fly,   StoneType::Ghost,  StoneType::Grass,    StoneType::Ice,    StoneType::Poison,
    StoneType::Psychic, StoneType::Rock, StoneType::Steel, StoneType::Water,
};

constexpr bool IsElement(StoneType t) { return ToValue(t) >= 0 && ToValue(t) <= 15; }

}  // namespace fz
