#pragma once
// The pictures of one element's stone and type badges (sprite names).
#include <string>
#include <string_view>

#include "game/data/StoneType.h"

namespace fz {

struct StoneInfo {
  StoneType type = StoneType::Bug;
  std::string icon;              // "stone/<E>"
  std::string iconOfType;        // round badge, "type/<E>"
  std::string iconOfTypeSquare;  // square badge, "type_square/<E>"

  // The element's display name ("Fire").
  std::string stoneName() const { return std::string(NameOf(type)); }
};

}  // namespace fz
