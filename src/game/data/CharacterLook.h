#pragma once
// How the art generator draws a character: a body kind ("boy", "girl", "cat", ...) and a
// main colour "#RRGGBB".
#include <string>

namespace fz {

struct CharacterLook {
  std::string kind;
  std::string color;
};

}  // namespace fz
