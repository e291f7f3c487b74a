#pragma once
// The tab the coin shop opens on (the values of CorePorts::kShopTab...).
#include <cstdint>

#include "game/core/CorePorts.h"

namespace fz {

enum class ShopTab : int32_t { Diamond = CorePorts::kShopTabDiamond, Gold = CorePorts::kShopTabGold };

}  // namespace fz
