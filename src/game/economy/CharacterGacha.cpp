/*
 * Works on the catalog's characters and two id lists of the player, owned and viewed. Draw repeats
 * the CanDraw checks itself before it adds an id and takes the price, so a caller's earlier answer
 * may be out of date without harm to the counters.
 */
#include "game/economy/CharacterGacha.h"

#include <vector>

#include "engine/core/Random.h"
#include "game/data/CharacterData.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

// Rounds up so a part-filled last page counts: 7 characters in pages of 3 give (7 + 2) / 3 = 3.
int CharacterGacha::PageCount(int count, int pageSize) {
  if (count <= 0 || pageSize <= 0) return 0;
  return (count + pageSize - 1) / pageSize;
}

// Position 7 in pages of 3 is on page 2; the -1 that IndexOf gives for an unknown id lands on page
// 0.
int CharacterGacha::PageOf(int index, int pageSize) { return pageSize > 0 && index > 0 ? index / pageSize : 0; }

int CharacterGacha::IndexOf(int id, const DataContext& ctx) {
  const auto& all = ctx.Catalog().characterInfos.characterInfos;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].id == id) return static_cast<int>(i);
  return -1;
}

bool CharacterGacha::AnyLeft(const CharacterData& characters, const DataContext& ctx) {
  for (const CharacterInfo& c : ctx.Catalog().characterInfos.characterInfos)
    if (!characters.Owns(c.id)) return true;
  return false;
}

bool CharacterGacha::CanDraw(const DataManager& data, const DataContext& ctx) {
  return data.characterData && data.Diamond() >= ctx.Catalog().characterInfos.gachaPrice &&
         AnyLeft(*data.characterData, ctx);
}

const CharacterInfo* CharacterGacha::Draw(DataManager& data, const DataContext& ctx) {
  if (!CanDraw(data, ctx)) return nullptr;
  CharacterData& characters = *data.characterData;
  std::vector<const CharacterInfo*> left;
  for (const CharacterInfo& c : ctx.Catalog().characterInfos.characterInfos)
    if (!characters.Owns(c.id)) left.push_back(&c);
  // CanDraw has just found a character not owned, so left has at least one entry.
  const CharacterInfo* won = left[ctx.Rng().Range(0, static_cast<int>(left.size()))];
  characters.unlockedCharacter.push_back(won->id);
  data.SetDiamond(data.Diamond() - ctx.Catalog().characterInfos.gachaPrice);
  return won;
}

bool CharacterGacha::MarkViewed(CharacterData& characters, int id) {
  if (!characters.Owns(id)) return false;
  // An id is added once only, because HasUnviewed compares the lengths of the two lists.
  if (!characters.HasViewed(id)) characters.viewedCharacter.push_back(id);
  return true;
}

bool CharacterGacha::Equip(CharacterData& characters, int id, const DataContext& ctx) {
  if (!characters.Owns(id) || !ctx.Catalog().characterInfos.Find(id)) return false;
  characters.equipedCharacter = id;
  return true;
}

bool CharacterGacha::HasUnviewed(const CharacterData& characters) {
  return characters.viewedCharacter.size() < characters.unlockedCharacter.size();
}

}  // namespace fz
