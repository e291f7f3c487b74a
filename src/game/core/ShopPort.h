#pragma once
// The shop popup of whichever screen is open. The play screen answers openPlayScreenShop, the
// menu screen openMenuScreenShop; the default has no shop (false: not opened).
#include <functional>

namespace fz {

class ShopPort {
 public:
  virtual ~ShopPort() = default;
  // Opens the shop on a tab (CorePorts::kShopTab...) with a close callback; false when this
  // screen has no shop.
  virtual bool openPlayScreenShop(int /*shopTab*/, std::function<void()> /*onClosed*/) { return false; }
  virtual bool openMenuScreenShop(int /*shopTab*/, std::function<void()> /*onClosed*/) { return false; }
};

}  // namespace fz
