#pragma once
// The kind of a creature form, derived from its stones and next forms (FuzzletInfo::formType).
#include <array>
#include <cstdint>

#include "game/data/EnumNames.h"

namespace fz {

enum class FormType : int32_t { Normal = 0, FailedForm = 1, FinalForm = 2 };

inline constexpr std::array<EnumName<FormType>, 3> kFormTypeNames{{
    {FormType::Normal, "Normal"}, {FormType::FailedForm, "FailedForm"}, {FormType::FinalForm, "FinalForm"},
}};

template <>
struct EnumTraits<FormType> {
  static constexpr const auto& names = kFormTypeNames;
};

}  // namespace fz
