#pragma once
// Picture and display name of an item kind.
#include <string>

#include "game/data/ItemType.h"

namespace fz {

struct ItemInfo {
  ItemType type = ItemType::Gold;
  std::string icon;  // "item/gold"
  std::string itemName;
};

}  // namespace fz
