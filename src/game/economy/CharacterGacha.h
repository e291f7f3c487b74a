#pragma once
// What the character popup decides: the page arithmetic, equipping, marking a character as
// looked at, and the gacha draw, which checks its price and that a character is left to win
// again at the moment it takes the diamonds.
#include "game/data/CharacterInfo.h"
#include "game/data/DataContext.h"

namespace fz {

class CharacterData;
class DataManager;

class CharacterGacha {
 public:
  // Pages of pageSize slots for count characters (0 when either is 0).
  static int PageCount(int count, int pageSize);
  // The page that shows the catalog position index (0 for a page size of 0).
  static int PageOf(int index, int pageSize);
  // The catalog position of id, or -1.
  static int IndexOf(int id, const DataContext& ctx = DataContext::Current());

  // A character left to win.
  static bool AnyLeft(const CharacterData& characters, const DataContext& ctx = DataContext::Current());
  // Enough diamonds and a character left.
  static bool CanDraw(const DataManager& data, const DataContext& ctx = DataContext::Current());
  // Draws one of the characters not owned, uniformly, owns it and takes the price; null with
  // nothing charged when the diamonds or the characters ran out meanwhile.
  static const CharacterInfo* Draw(DataManager& data, const DataContext& ctx = DataContext::Current());

  // Marks an owned character as looked at; false for one not owned (its badge would count it).
  static bool MarkViewed(CharacterData& characters, int id);
  // Equips an owned catalog character; false otherwise.
  static bool Equip(CharacterData& characters, int id, const DataContext& ctx = DataContext::Current());
  // Fewer characters looked at than owned: the screens show the new-character badge.
  static bool HasUnviewed(const CharacterData& characters);
};

}  // namespace fz
