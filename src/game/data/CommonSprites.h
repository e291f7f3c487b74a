#pragma once
// Pictures shared by several screens.
#include <string>

namespace fz {

struct CommonSprites {
  std::string boostShop = "boost/slot";  // a boost slot on the spinner
};

}  // namespace fz
