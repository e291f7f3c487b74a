/*
 * Adds the egg's two pictures to the shared tap behaviour, whose timer later calls
 * ChangeToStateNormal to restore the first one.
 */
#include "game/machine/EggController.h"

#include "engine/render/SpriteRenderer.h"

namespace fz {

void EggController::ChangeToStateNormal() {
  if (spriteRenderer) spriteRenderer->SetSprite(normalSprite);
}

void EggController::ChangeToStateTaped() {
  ClampedModel::ChangeToStateTaped();
  // An egg with no tapped picture keeps its normal one and still plays the sound.
  if (spriteRenderer && !tapedSprite.empty()) spriteRenderer->SetSprite(tapedSprite);
}

}  // namespace fz
