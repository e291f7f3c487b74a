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

}  // namespace fz
