#pragma once
// An item with a quantity: a reward or a price (gold, diamonds or stars).
#include "game/data/ItemType.h"

namespace fz {

struct ItemData {
  ItemType type = ItemType::Gold;
  int quantity = 0;

  ItemData() = default;
  ItemData(ItemType type_, int quantity_) : type(type_), quantity(quantity_) {}
  bool operator==(const ItemData&) const = default;
};

}  // namespace fz
