#pragma once
// The sprite names the art generator makes, so the catalog can be checked against them
// before anything is drawn: fixed names ("item/gold") and families ("fuzzlet/<id>",
// "stone/<Element>", "character/<i>_icon", "prize/egg3_tapped").
#include <string>
#include <string_view>

#include "game/data/StoneType.h"

namespace fz {

class SpriteNames {
 public:
  // A name the art generator makes.
  static bool IsKnown(std::string_view name);

  static std::string Fuzzlet(int id) { return "fuzzlet/" + std::to_string(id); }
  static std::string FuzzletAvatar(int id) { return Fuzzlet(id) + "_avatar"; }
  static std::string Stone(StoneType t) { return "stone/" + std::string(NameOf(t)); }
  static std::string TypeBadge(StoneType t) { return "type/" + std::string(NameOf(t)); }
  static std::string TypeBadgeSquare(StoneType t) { return "type_square/" + std::string(NameOf(t)); }
  static std::string Character(int index) { return "character/" + std::to_string(index); }
};

}  // namespace fz
