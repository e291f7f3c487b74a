/*
 * Decides whether a sprite name is valid from its text alone. The name is first compared with a
 * fixed list, then tried against the family prefixes, where the remainder must be a number in
 * range with a listed suffix, or an element's name. The first prefix that matches settles the
 * answer.
 */
#include "game/data/SpriteNames.h"

#include <array>
#include <charconv>

namespace fz {

namespace {

// Names are compared whole and with case, in a plain search, so their order has no effect. A
// sprite outside the families is accepted only if it is listed here.
constexpr std::string_view kFixed[] = {
    "prize/coin", "prize/coin_tapped", "prize/gem", "prize/gem_tapped", "prize/carrot", "prize/carrot_tapped",
    "fx/sparkle", "fx/star", "fx/glow", "item/gold", "item/diamond", "item/star", "boost/DoubleDamage",
    "boost/Strength", "boost/Speed", "boost/slot", "machine/cabinet", "machine/glass", "machine/floor",
    "machine/wall_left", "machine/wall_right", "machine/claw_body", "machine/claw_holder", "machine/claw_hook_left",
    "machine/claw_hook_right", "machine/deadline", "bg/play", "ui/panel", "ui/popup", "ui/veil", "ui/white",
    "ui/round", "ui/button_primary", "ui/button_primary_pressed", "ui/button_secondary", "ui/button_secondary_pressed",
    "ui/button_disabled", "ui/button_close", "ui/button_close_pressed", "ui/arrow_left", "ui/arrow_right",
    "ui/bar_back", "ui/bar_fill_level", "ui/bar_fill_hp", "ui/bar_fill_progress", "ui/slider_back", "ui/slider_fill",
    "ui/slider_knob", "ui/toggle_off", "ui/toggle_on", "ui/checkbox_off", "ui/checkbox_on", "ui/badge_dot",
    "ui/hint_arrow", "ui/clock", "ui/clock_needle", "ui/heart", "ui/heart_broken", "ui/scroll_back",
    "ui/scroll_handle", "ui/tab", "ui/tab_selected", "ui/slot", "ui/slot_locked", "ui/bubble", "ui/top_bar",
    "ui/ribbon", "icon/spinner", "icon/missions", "icon/shop", "icon/stone_bag", "icon/creature_bag", "icon/gallery",
    "icon/characters", "icon/settings", "icon/boosts", "icon/reset", "icon/gold", "icon/diamond", "icon/video",
    "icon/lock", "icon/back", "icon/menu", "icon/sound", "icon/music", "icon/bell", "icon/chat", "icon/credits",
    "icon/community", "icon/rate", "icon/more_games", "icon/privacy", "splash/logo", "story/page1", "story/page2",
    "story/page3", "story/page4", "bg/sky", "bg/island", "bg/island_ground", "bg/island_tree", "bg/island_bush",
    "bg/menu", "app/icon48", "app/icon256",
};

// "<digits><suffix>" with a number in [lo, hi] and one of the suffixes.
template <size_t N>
bool NumberWithSuffix(std::string_view rest, int lo, int hi, const std::array<std::string_view, N>& suffixes) {
  size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  // A leading zero is refused so that each number has one spelling: 7 passes, 07 does not, and a
  // lone 0 goes on to the range check.
  if (digits == 0 || (digits > 1 && rest[0] == '0')) return false;
  int n = 0;
  auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + digits, n);
  // A run of digits too long for an int sets ec, so it fails here instead of wrapping into the
  // range.
  if (ec != std::errc() || n < lo || n > hi) return false;
  std::string_view suffix = rest.substr(digits);
  // The whole remainder must equal a suffix; an empty suffix in the list is what lets a bare
  // number through.
  for (std::string_view s : suffixes)
    if (suffix == s) return true;
  return false;
}

// Sets rest only on a match. A name shorter than the prefix is simply unequal, since substr stops
// at the end.
bool StartsWith(std::string_view s, std::string_view prefix, std::string_view& rest) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  rest = s.substr(prefix.size());
  return true;
}

// None has a name too, but its value 10000 is no element, so "stone/None" is refused.
bool IsElementName(std::string_view s) {
  auto t = EnumFromName<StoneType>(s);
  return t && IsElement(*t);
}

}  // namespace

bool SpriteNames::IsKnown(std::string_view name) {
  for (std::string_view f : kFixed)
    if (f == name) return true;
  std::string_view rest;
  if (StartsWith(name, "fuzzlet/", rest))
    return NumberWithSuffix(rest, 1, 100000, std::array<std::string_view, 3>{"", "_avatar", "_white"});
  if (StartsWith(name, "character/", rest))
    return NumberWithSuffix(rest, 0, 1000, std::array<std::string_view, 4>{"", "_icon", "_skydive", "_happy"});
  // The prefix has no slash after it: "prize/egg3_tapped" leaves "3_tapped".
  if (StartsWith(name, "prize/egg", rest))
    return NumberWithSuffix(rest, 1, 5, std::array<std::string_view, 2>{"", "_tapped"});
  if (StartsWith(name, "stone/", rest) || StartsWith(name, "type/", rest) || StartsWith(name, "type_square/", rest))
    return IsElementName(rest);
  return false;
}

}  // namespace fz
