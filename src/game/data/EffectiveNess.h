#pragma once
// How an attacking element fares against a defending one (BattleInfo::FindEffectiveNess).
#include <array>
#include <cstdint>

#include "game/data/EnumNames.h"

namespace fz {

enum class EffectiveNess : int32_t { Effective = 0, None = 1, Weak = 2 };

inline constexpr std::array<EnumName<EffectiveNess>, 3> kEffectiveNessNames{{
    {EffectiveNess::Effective, "Effective"}, {EffectiveNess::None, "None"}, {EffectiveNess::Weak, "Weak"},
}};

template <>
struct EnumTraits<EffectiveNess> {
  static constexpr const auto& names = kEffectiveNessNames;
};

}  // namespace fz
