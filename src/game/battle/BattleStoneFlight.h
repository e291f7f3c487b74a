#pragma once
// A stone crossing the battle panel: a copy of a stone's icon on the layer above both
// fighters (layout `battle_flying_stone`), flying along a low arc, spinning and growing or
// shrinking on the way, and removing itself when it lands. Positions are world units: the
// panel is a camera canvas, so its widgets stand in the world with the machine's prizes.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace fz {

class Engine;
class Transform;

class BattleStoneFlight {
 public:
  static constexpr const char* kLayout = "battle_flying_stone";

  struct Def {
    std::string sprite;
    Vec3 from, to;
    float seconds = 0.3f;
    float arc = 1.0f;  // world units the middle of the path rises above the straight line
    float spin = 0;    // degrees turned on the way
    float fromScale = 1, toScale = 1;
  };

  // Starts the flight under layer; onLanded runs once when it arrives (at once when the
  // layout cannot be built, so a hit is never lost). The handle plays while it flies.
  static TweenHandle Launch(Engine& engine, Transform& layer, const Def& def, std::function<void()> onLanded);
};

}  // namespace fz
