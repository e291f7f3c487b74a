#pragma once
// The playable characters in display order and the gacha price. CAT_ID is the cat's id in
// the catalog (the validator checks the catalog agrees); code that asks "is it the cat?" uses it.
#include <vector>

#include "game/data/CharacterInfo.h"

namespace fz {

struct CharacterInfos {
  static constexpr int CAT_ID = 37;
  int gachaPrice = 0;  // diamonds
  std::vector<CharacterInfo> characterInfos;

  // The first character with this id, or null.
  const CharacterInfo* Find(int id) const {
    for (const CharacterInfo& c : characterInfos)
      if (c.id == id) return &c;
    return nullptr;
  }
};

}  // namespace fz
