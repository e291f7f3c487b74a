#pragma once
// An egg prize: a tap shows its tapped picture until it turns back to normal.
#include <string>

#include "engine/core/Object.h"
#include "game/machine/ClampedModel.h"

namespace fz {

class SpriteRenderer;

class EggController : public ClampedModel {
 public:
  using ClampedModel::ClampedModel;

  Handle<SpriteRenderer> spriteRenderer;
  std::string normalSprite;
  std::string tapedSprite;

  void ChangeToStateNormal() override;
  void ChangeToStateTaped() override;
};

}  // namespace fz
