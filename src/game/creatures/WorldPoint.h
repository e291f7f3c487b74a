#pragma once
// Where an object stands in the world, for flights that start or end at it: a world object
// (or a widget of a camera or world canvas) by its transform, a widget of an overlay canvas
// (popups) by the world point under its centre, as the main camera sees it.
#include "engine/core/Math.h"

namespace fz {

class GameObject;

class WorldPoint {
 public:
  static Vec3 Of(const GameObject& obj);
  // The world rectangle a widget of an overlay canvas covers (a point for anything else).
  static Rect BoxOf(const GameObject& obj);
};

}  // namespace fz
