/*
 * Shows a won prize's picture growing and fading out over the same LIFE_TIME. OnSpawned restores
 * the starting scale and opacity itself, because a pooled object comes back as its last run left
 * it.
 */
#include "game/machine/EffectUnlockEggController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace fz {

void EffectUnlockEggController::SetData(const std::string& icon) {
  if (spriteRenderer) spriteRenderer->SetSprite(icon);
}

void EffectUnlockEggController::OnSpawned() {
  if (!spriteRenderer) return;
  auto& tweens = engine().Service<TweenManager>();
  Transform& t = transform();
  t.SetLocalScale({0.4f, 0.4f, 1});
  // A scale tween left from an earlier use would fight the new one over the same transform.
  tweens.Kill(&t);
  tweens.Scale(t, 1.2f, LIFE_TIME).SetEase(Ease::OutQuad);
  SpriteRenderer* sprite = spriteRenderer.get();
  // The previous fade ended at alpha 0; without this a reused effect would stay invisible.
  sprite->SetColor(sprite->color().WithAlpha(1));
  tweens.Fade([sprite] { return sprite->color().a; }, [sprite](float a) { sprite->SetColor(sprite->color().WithAlpha(a)); },
              0, LIFE_TIME)
      .SetEase(Ease::InQuad)
      .SetTarget(*sprite);
}

}  // namespace fz
