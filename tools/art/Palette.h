/*
 * Ties each element to a name and a colour through one table indexed by the enum value, and holds
 * the shared interface colours. ElementName and ElementColor go from element to table row,
 * ElementFromName searches the other way. None has no row, so each lookup handles it apart.
 */
#pragma once
// The game's palette and the sixteen elements with their colours, in the order of the
// stone types (Bug 0 .. Water 15). One table, so every drawing agrees on a colour.
#include <array>
#include <string>

#include "Color.h"

namespace art {

enum class Element { Bug, Dark, Dragon, Electric, Fairy, Fighting, Fire, Fly, Ghost, Grass, Ice,
                     Poison, Psychic, Rock, Steel, Water, None };

// Counts the table rows, so None is left out. A new element needs this number, the enum and the
// table changed together, with None kept last.
constexpr int kElementCount = 16;

struct ElementInfo {
  const char* name;
  uint32_t rgb;
};

inline const std::array<ElementInfo, kElementCount>& Elements() {
  // Rows must follow the enum order, since the value is used as the index. The table is built once
  // and lives until the program ends, so the returned reference stays valid.
  static const std::array<ElementInfo, kElementCount> table{{
      {"Bug", 0x8DC63F}, {"Dark", 0x5B4A7A}, {"Dragon", 0x6C5CE7}, {"Electric", 0xFFD43B},
      {"Fairy", 0xFF9ED2}, {"Fighting", 0xE8590C}, {"Fire", 0xFF6B35}, {"Fly", 0x9AD0F5},
      {"Ghost", 0xA99AE0}, {"Grass", 0x51CF66}, {"Ice", 0xA5F0FF}, {"Poison", 0xB85BD6},
      {"Psychic", 0xF06595}, {"Rock", 0xA68A64}, {"Steel", 0x9AA7B3}, {"Water", 0x339AF0},
  }};
  return table;
}

inline const char* ElementName(Element e) {
  // None has the value 16, one past the last row, so it must be caught before indexing.
  return e == Element::None ? "None" : Elements()[static_cast<int>(e)].name;
}
inline Color ElementColor(Element e) {
  return e == Element::None ? Color::Hex(0xC9C3BA) : Color::Hex(Elements()[static_cast<int>(e)].rgb);
}
// Element::None when the name is not one of the sixteen.
inline Element ElementFromName(const std::string& name) {
  // The match is exact, including case: "Fire" is found, "fire" gives None.
  for (int i = 0; i < kElementCount; ++i)
    if (name == Elements()[i].name) return static_cast<Element>(i);
  return Element::None;
}

namespace pal {
// Being inline, these are one object each, shared by the sources that include the header.
inline const Color kSkyTop = Color::Hex(0xBFE6FF);
inline const Color kSkyBottom = Color::Hex(0xFFF4D6);
inline const Color kCream = Color::Hex(0xFFF8EC);
inline const Color kCreamBorder = Color::Hex(0xE8D2B0);
inline const Color kPrimary = Color::Hex(0xFF8A3D);
inline const Color kPrimaryPressed = Color::Hex(0xE06B1F);
inline const Color kSecondary = Color::Hex(0x5BB8F5);
// Same value as the grey ElementColor gives for None, but written separately: changing one leaves
// the other.
inline const Color kDisabled = Color::Hex(0xC9C3BA);
inline const Color kClose = Color::Hex(0xF25C78);
inline const Color kText = Color::Hex(0x4A3B33);
inline const Color kGold = Color::Hex(0xFFC83D);
inline const Color kDiamond = Color::Hex(0x53D2F5);
inline const Color kStar = Color::Hex(0xFFE066);
inline const Color kBadge = Color::Hex(0xFF3B5C);
inline const Color kWhite = Color::Hex(0xFFFFFF);
inline const Color kInk = Color::Hex(0x3A2A35);
inline const Color kBlush = Color::Hex(0xFF7FA0);
}  // namespace pal

}  // namespace art
