/*
 * Sends a shower of coins from one point to a target and reports each arrival to the caller.
 * BindWidgets must have collected the end points and waypoints before PlayAnimation lays out the
 * paths. PlayAnimation only schedules tweens and returns; the coins then run on their own, share
 * one copy of the callback and destroy themselves on landing.
 */
#include "game/creatures/PopupEvolveEffectCoinController.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/EffectPieces.h"
#include "game/data/DataManager.h"

namespace fz {

void PopupEvolveEffectCoinController::BindWidgets(WidgetBinder& b) {
  b.Bind(fromPosition, "fromPosition");
  b.Bind(destination, "destination");
  for (const char* n : {"waypointLeft1", "waypointLeft2"}) {
    GameObject* w = nullptr;
    // Only waypoints that were bound are kept, in flight order, so the path loop needs no null
    // check.
    if (b.Bind(w, n)) waypointLefts.push_back(w);
  }
  for (const char* n : {"waypointRight1", "waypointRight2"}) {
    GameObject* w = nullptr;
    if (b.Bind(w, n)) waypointRights.push_back(w);
  }
}

void PopupEvolveEffectCoinController::PlayAnimation(std::function<void()> onReachTarget) {
  const float unit = EffectPieces::PIXELS_PER_UNIT;
  TweenManager& tweens = engine().Service<TweenManager>();
  Engine* e = &engine();
  for (int i = 0; i < SOUND_REPEATS; ++i)
    tweens.DelayedCall(SOUND_INTERVAL * static_cast<float>(i), [e] { CatalogSound::Play(*e, &SoundCollection::receiveCoin); })
        .SetTarget(*this);
  auto reach = std::make_shared<std::function<void()>>(std::move(onReachTarget));
  Random& random = DataManager::Context().Rng();
  Vec3 from = fromPosition->transform().position();
  Vec3 centre = transform().position();
  Vec3 to = destination->transform().position() - Vec3{0, 0.4f * unit, 0};
  for (int i = 0; i < COINS; ++i) {
    GameObject* coin = EffectPieces::Make(transform(), kCoinSprite, 64, from);
    Vec3 burst{from.x + random.Range(-2.0f, 2.0f) * unit, from.y + random.Range(-1.0f, 1.0f) * unit, from.z};
    std::array<Vec3, 2> out{from, burst};
    tweens.Path(coin->transform(), out, BURST_SECONDS).SetEase(Ease::OutQuad).SetTarget(*coin);
    tweens.LocalRotate(coin->transform(), static_cast<float>(random.Range(0, 360)),
                       coinFlyDelay + 0.01f * COINS + BURST_SECONDS + FLIGHT_SECONDS, RotateMode::Full)
        .SetTarget(*coin);
    // The flight starts where the burst tween left the coin, so it doesn't jump; a coin at or left
    // of the centre takes the left waypoints.
    std::vector<Vec3> path{burst};
    for (GameObject* w : burst.x <= centre.x ? waypointLefts : waypointRights) {
      Vec3 p = w->transform().position();
      path.push_back({p.x + random.Range(-1.0f, 1.0f) * unit, p.y + random.Range(-1.0f, 1.0f) * unit, p.z});
    }
    path.push_back(to);
    tweens.Path(coin->transform(), path, FLIGHT_SECONDS, PathType::CatmullRom)
        .SetEase(Ease::InQuad)
        .SetDelay(coinFlyDelay + 0.01f * static_cast<float>(i / 2))
        .SetTarget(*coin)
        .OnComplete([e, coin, reach] {
          CatalogSound::Play(*e, &SoundCollection::receiveCoin);
          e->Destroy(coin);
          if (*reach) (*reach)();
        });
  }
}

}  // namespace fz
