#pragma once
// One gold pack of the coin shop.
namespace fz {

struct ShopGoldInfo {
  int goldReceived = 0;
  int diamondCost = 0;
};

}  // namespace fz
