/*
 * Turns a reward into display text and a sprite name. The catalog is asked first; without a
 * catalog or a matching entry, both are built from the type's own name.
 */
#include "game/ui/RewardText.h"

#include <cctype>

#include "game/data/GameInformation.h"
#include "game/data/SpriteNames.h"

namespace fz {

std::string RewardText::Description(int quantity, const std::string& name) {
  if (quantity <= 0) return name + "!";
  return std::to_string(quantity) + " " + name + "!";
}

RewardText::Look RewardText::Of(ItemType type) {
  const GameInformation* info = GameInformation::Instance();
  // A null catalog and an unknown item take the same fallback below.
  if (const ItemInfo* item = info ? info->FindItem(type) : nullptr) return {item->icon, item->itemName};
  std::string name(NameOf(type));
  std::string icon = "item/";
  // The cast to unsigned char is needed because tolower is undefined for negative values; a name
  // "Gold" gives the icon "item/gold".
  for (char c : name) icon += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return {icon, name};
}

RewardText::Look RewardText::Of(StoneType type) {
  const GameInformation* info = GameInformation::Instance();
  if (const StoneInfo* stone = info ? info->FindStone(type) : nullptr)
    return {stone->icon, stone->stoneName() + " Stone"};
  return {SpriteNames::Stone(type), std::string(NameOf(type)) + " Stone"};
}

}  // namespace fz
