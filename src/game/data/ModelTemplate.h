#pragma once
// The description of a prize template: the machine builds its pooled prize objects from
// this (kind, pictures, round collider) and shows effectSprite where it is won.
#include <string>

#include "game/data/ModelType.h"

namespace fz {

struct ModelTemplate {
  ModelType modelType = ModelType::MEgg;
  std::string sprite;        // "prize/egg1", "prize/coin", "stone/Fire", ...
  std::string tappedSprite;  // shown for a while after a tap; empty keeps sprite
  std::string effectSprite;  // the won-prize effect
  float radius = 0.5f;       // collider radius, world units
  float mass = 1.0f;
};

}  // namespace fz
