/*
 * Gives a new player the first character and keeps the equipped one valid afterwards.
 * InitCharacterAtIndex fills the owned, viewed and equipped fields together; RepairEquipped later
 * tests that state against the catalog, leaning on Owns and HasViewed.
 */
#include "game/data/CharacterData.h"

#include "engine/core/Log.h"
#include "game/data/GameCatalog.h"

namespace fz {

bool CharacterData::InitCharacterAtIndex(int index, const DataContext& ctx) {
  const auto& characters = ctx.Catalog().characterInfos.characterInfos;
  if (index < 0 || index >= static_cast<int>(characters.size())) {
    Log::Warning("there is no character at position {} of {}", index, characters.size());
    return false;
  }
  int c = characters[index].id;
  unlockedCharacter = List<int>{c};
  equipedCharacter = c;
  viewedCharacter = List<int>{c};
  return true;
}

bool CharacterData::Owns(int id) const {
  for (int c : unlockedCharacter)
    if (c == id) return true;
  return false;
}

bool CharacterData::HasViewed(int id) const {
  for (int c : viewedCharacter)
    if (c == id) return true;
  return false;
}

bool CharacterData::RepairEquipped(const DataContext& ctx) {
  const CharacterInfos& catalog = ctx.Catalog().characterInfos;
  // With an empty catalog there is nothing to fall back on, and front() below would be undefined.
  if (catalog.characterInfos.empty()) return false;
  if (Owns(equipedCharacter) && catalog.Find(equipedCharacter)) return false;
  for (int c : unlockedCharacter)
    if (catalog.Find(c)) {
      Log::Warning("character {} is not owned or not in the catalog; {} is equipped", equipedCharacter, c);
      equipedCharacter = c;
      return true;
    }
  const int first = catalog.characterInfos.front().id;
  Log::Warning("character {} is not owned or not in the catalog; {} is equipped", equipedCharacter, first);
  // The loop above returns if any owned id is in the catalog, so this one cannot be owned yet and
  // adds no duplicate; the viewed list needs its own test.
  unlockedCharacter.push_back(first);
  if (!HasViewed(first)) viewedCharacter.push_back(first);
  equipedCharacter = first;
  return true;
}

}  // namespace fz
