#pragma once
// The words and picture of a reward in both reward popups: "12 Gold!", or "Gold!" for a
// quantity of 0 or less; items and stones named and pictured as the catalog says (a stone
// is "<Element> Stone"), falling back to the art's own names without a catalog.
#include <string>

#include "game/data/ItemType.h"
#include "game/data/StoneType.h"

namespace fz {

class RewardText {
 public:
  static constexpr const char* kTitle = "Congrats!you got";
  static constexpr const char* kOkay = "OKAY";

  struct Look {
    std::string icon;
    std::string name;
  };

  static std::string Description(int quantity, const std::string& name);
  static Look Of(ItemType type);
  static Look Of(StoneType type);
};

}  // namespace fz
