#pragma once
// One flying picture of a reward flight (a coin, a diamond, a stone, a carrot, an experience
// piece, a creature). The root carries the flight's moves and turns; the picture sits on a
// child, so a flight may also scale the picture on its own (the carrot grows and shrinks at
// once). Drawn on the Effect layer, above the HUD.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace fz {

class SpriteRenderer;

class FuzzletFlyEffectController : public Component {
 public:
  static constexpr const char* kSortingLayer = "Effect";

  // A template: root with this controller, child "icon" with the sprite at this scale.
  static Prefab MakePrefab(std::string name, std::string sprite, float iconScale = 1.0f, int sortingOrder = 0);

  // The picture; set by the template.
  SpriteRenderer* icon = nullptr;
};

}  // namespace fz
