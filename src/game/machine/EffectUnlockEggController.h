#pragma once
// The effect shown where a prize is won: one picture, set by the payout (SetData), that
// grows and fades while it lives. It returns to its pool by itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/pool/Poolable.h"

namespace fz {

class SpriteRenderer;

class EffectUnlockEggController : public Component, public Poolable {
 public:
  static constexpr float LIFE_TIME = 0.8f;  // seconds of game time

  Handle<SpriteRenderer> spriteRenderer;

  void SetData(const std::string& icon);
  void OnSpawned() override;
};

}  // namespace fz
