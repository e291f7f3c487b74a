#pragma once
// One boost as the shop offers it: name, balloon text, price in diamonds, picture.
#include <string>

#include "game/data/BoostType.h"

namespace fz {

struct BoostInfo {
  BoostType boostType = BoostType::DoubleDamage;
  std::string boostName;
  std::string boostDescription;
  int price = 0;  // diamonds
  std::string icon;
};

}  // namespace fz
