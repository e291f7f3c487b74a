#pragma once
// The physics outline of each prize kind, sized by its template's radius: round eggs a
// little taller than wide, flat coins, faceted gems and stones, a long carrot. The outline is
// what the claw's hooks close around, so it stays close to the picture.
#include "engine/physics/ColliderShape.h"
#include "game/data/ModelType.h"

namespace fz {

class PrizeShapes {
 public:
  // The outline of a prize of this kind whose template radius is radius (world units).
  static ColliderShape For(ModelType kind, float radius);
  // The width and height of that outline, for fitting the picture to it.
  static Vec2 Extent(ModelType kind, float radius);
};

}  // namespace fz
