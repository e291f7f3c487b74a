#pragma once
// The world of the menu screen, as a scene file would hold it: the camera, the sky and sea,
// the floating island with its walkable ground (a trigger polygon, "fuzzletMovementArea": a
// rounded box widest on its centre line, so a creature set down on that line anywhere
// between the ground's edges stands on it, and small enough that even the corners of its
// bounding box, where a walk above the centre line may lead, lie on the drawn grass), the
// three walkers "fuzzlet1".."fuzzlet3" and the place the equipped character stands on.
// Depth follows height (z = y / 10) for everything that stands on the ground.
#include <array>

#include "engine/core/Math.h"

namespace fz {

class Collider2D;
class FuzzletController;
class GameObject;
class Scene;

struct MenuIsland {
  Collider2D* area = nullptr;
  std::array<FuzzletController*, 3> walkers{};
  GameObject* characterPlace = nullptr;
};

class MenuIslandBuilder {
 public:
  // World units. The ground's ellipse: centre and half sizes.
  static constexpr float kIslandY = -1.5f;  // the island picture's centre
  static constexpr float kIslandScale = 1.08f;
  // On the picture's grass top (at scale 1 its centre is 1.41 above the picture's, and it
  // is 4.8 by 1.28 large).
  static constexpr Vec2 kGroundCentre{0, 0.0f};
  static constexpr Vec2 kGroundHalf{3.9f, 0.85f};
  static constexpr Vec2 kCharacterPlace{2.9f, 0.45f};

  static MenuIsland Build(Scene& scene);
};

}  // namespace fz
