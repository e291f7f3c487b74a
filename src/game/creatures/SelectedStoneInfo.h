#pragma once
// One of the three stone slots of the evolution popup: a stone type (None when empty) and
// how many of it are put in.
#include "game/data/StoneType.h"

namespace fz {

struct SelectedStoneInfo {
  StoneType stoneType = StoneType::None;
  int quantity = 0;

  bool empty() const { return stoneType == StoneType::None; }
  void Reset() {
    stoneType = StoneType::None;
    quantity = 0;
  }
};

}  // namespace fz
