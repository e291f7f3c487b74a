#pragma once
// Colours every screen shares. A price the player cannot pay is NOT_ENOUGH_MONEY_COLOR
// (255, 95, 0); one the player can pay is white.
#include "engine/core/Math.h"

namespace fz {

class Constraints {
 public:
  static constexpr Color NOT_ENOUGH_MONEY_COLOR{1.0f, 0.372549f, 0.0f, 1.0f};
  static constexpr Color ENOUGH_MONEY_COLOR = Color::White();

  // The colour of a price text: white when have >= price.
  static constexpr Color PriceColor(long long have, long long price) {
    return have >= price ? ENOUGH_MONEY_COLOR : NOT_ENOUGH_MONEY_COLOR;
  }
};

}  // namespace fz
