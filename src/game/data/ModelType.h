#pragma once
// The kind of a prize in the claw machine. 8 and 9 are unused; the stone kinds are the
// stone type's value + 10 (MStone1 is Bug, MStone16 is Water).
#include <array>
#include <cstdint>

#include "game/data/EnumNames.h"
#include "game/data/StoneType.h"

namespace fz {

enum class ModelType : int32_t {
  MEgg = 0,
  MCoin = 1,
  MGem = 2,
  MEgg1 = 3,
  MEgg2 = 4,
  MEgg3 = 5,
  MEgg4 = 6,
  MCarrot = 7,
  MStone1 = 10, MStone2, MStone3, MStone4, MStone5, MStone6, MStone7, MStone8,
  MStone9, MStone10, MStone11, MStone12, MStone13, MStone14, MStone15, MStone16,
};

inline constexpr std::array<EnumName<ModelType>, 24> kModelTypeNames{{
    {ModelType::MEgg, "MEgg"},         {ModelType::MCoin, "MCoin"},       {ModelType::MGem, "MGem"},
    {ModelType::MEgg1, "MEgg1"},       {ModelType::MEgg2, "MEgg2"},       {ModelType::MEgg3, "MEgg3"},
    {ModelType::MEgg4, "MEgg4"},       {ModelType::MCarrot, "MCarrot"},   {ModelType::MStone1, "MStone1"},
    {ModelType::MStone2, "MStone2"},   {ModelType::MStone3, "MStone3"},   {ModelType::MStone4, "MStone4"},
    {ModelType::MStone5, "MStone5"},   {ModelType::MStone6, "MStone6"},   {ModelType::MStone7, "MStone7"},
    {ModelType::MStone8, "MStone8"},   {ModelType::MStone9, "MStone9"},   {ModelType::MStone10, "MStone10"},
    {ModelType::MStone11, "MStone11"}, {ModelType::MStone12, "MStone12"}, {ModelType::MStone13, "MStone13"},
    {ModelType::MStone14, "MStone14"}, {ModelType::MStone15, "MStone15"}, {ModelType::MStone16, "MStone16"},
}};

template <>
struct EnumTraits<ModelType> {
  static constexpr const auto& names = kModelTypeNames;
};

constexpr bool IsEggModel(ModelType m) {
  return m == ModelType::MEgg || (ToValue(m) >= 3 && ToValue(m) <= 6);
}
constexpr bool IsStoneModel(ModelType m) { return ToValue(m) >= 10 && ToValue(m) <= 25; }
// The stone kind of an element (its value + 10).
constexpr ModelType ModelTypeOfStone(StoneType t) { return static_cast<ModelType>(ToValue(t) + 10); }
// The element of a stone kind; None for any other kind.
constexpr StoneType StoneTypeOfModel(ModelType m) {
  return IsStoneModel(m) ? static_cast<StoneType>(ToValue(m) - 10) : StoneType::None;
}

}  // namespace fz
