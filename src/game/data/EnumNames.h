#pragma once
// Name <-> value tables for the game's enumerations. Catalog files write enumerations by
// name ("Fire") and the save file by number, so each enumeration header lists its values
// once in a table and specialises EnumTraits; the helpers below work for all of them.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace fz {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

// Specialised next to each enumeration: `static constexpr auto& names = kTable;`.
template <class E>
struct EnumTraits;

// The display name of a value; empty for a value outside the table.
template <class E>
constexpr std::string_view NameOf(E value) {
  for (const auto& entry : EnumTraits<E>::names)
    if (entry.value == value) return entry.name;
  return {};
}

// The value with this exact name, or none.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumTraits<E>::names)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

// The value with this number when the table knows it, or none.
template <class E>
constexpr std::optional<E> EnumFromValue(long long number) {
  for (const auto& entry : EnumTraits<E>::names)
    if (static_cast<long long>(entry.value) == number) return entry.value;
  return std::nullopt;
}

template <class E>
constexpr auto ToValue(E value) { return static_cast<std::underlying_type_t<E>>(value); }

}  // namespace fz
