#pragma once
// The player's characters: the one on the claw and the ones won. Both lists stay none until
// the new player picks the first character.
#include "game/data/DataContext.h"
#include "game/data/List.h"

namespace fz {

class CharacterData {
 public:
  int equipedCharacter = 0;  // id of the character on the claw
  List<int> unlockedCharacter = List<int>::None();
  List<int> viewedCharacter = List<int>::None();

  void InitIfNeeded() {}
  // The first character: the catalog's character at this position becomes owned, seen and
  // equipped. A position outside the catalog changes nothing (and says so in the log):
  // false.
  bool InitCharacterAtIndex(int index, const DataContext& ctx = DataContext::Current());
  // For a player past the character choice: an equipped id that is not owned or not in the
  // catalog becomes the first owned catalog character (the catalog's first, owned and seen
  // from now on, when there is none). True when something changed.
  bool RepairEquipped(const DataContext& ctx = DataContext::Current());
  bool Owns(int id) const;
  bool HasViewed(int id) const;
};

}  // namespace fz
