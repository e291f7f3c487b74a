#pragma once
// One big picture of every sprite, each scaled into a labelled cell, a new row for every
// group: the quick way to look over the whole art set.
#include <string>
#include <vector>

#include "Sprite.h"

namespace art {

class ContactSheet {
 public:
  // Only sprites that match `prefix` (see Matches) (all when empty), in cells of `cell` pixels.
  static void Write(const std::string& path, const std::vector<Sprite>& sprites, const std::vector<Image>& images,
                    const std::string& prefix = "", int cell = 128, int columns = 16);
  // Comma-separated name prefixes; one ending in '$' must match whole.
  static bool Matches(const std::string& name, const std::string& patterns);
};

}  // namespace art
