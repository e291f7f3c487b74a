#pragma once
// Checks a whole catalog against the rules the game relies on and explains each broken one
// in one line: creature ids and lines (CreatureCatalogValidator), one stone entry per
// element, an item per item kind, a boost per boost kind, a type chart row per element,
// characters (a boy, a girl, the cat), spinner, shops, missions, gallery rewards, sound
// names, a prize template for every prize kind, sensible play-screen numbers and sprite
// names the art generator makes. Empty means the catalog is sound.
#include <string>
#include <vector>

#include "game/data/GameCatalog.h"

namespace fz {

class CatalogValidator {
 public:
  static std::vector<std::string> Validate(const GameCatalog& catalog);
};

}  // namespace fz
