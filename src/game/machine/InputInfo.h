#pragma once
// The payload of MoveClaw: one object owned by the play input and reused for every tap.
#include "engine/core/Math.h"
#include "game/machine/ClawMoveDirection.h"
#include "game/machine/Orientation.h"

namespace fz {

struct InputInfo {
  Orientation orient = Orientation::None;
  float distance = 0;
  Vec2 direction;
  Vec3 lastPosition;  // not written by a tap

  // The claw direction a gesture stands for: swipes their way, anything else Undirected.
  static constexpr ClawMoveDirection GetCMDByInputOrientation(Orientation o) {
    switch (o) {
      case Orientation::UpSwipe: return ClawMoveDirection::Up;
      case Orientation::DownSwipe: return ClawMoveDirection::Down;
      case Orientation::LeftSwipe: return ClawMoveDirection::Left;
      case Orientation::RightSwipe: return ClawMoveDirection::Right;
      default: return ClawMoveDirection::Undirected;
    }
  }
};

}  // namespace fz
