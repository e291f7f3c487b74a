/*
 * Turns the stones used for an evolution into small copies that fly to the creature. The three
 * bound images serve as markers for place and size, while the moving pieces are made fresh in
 * PlayAnimation. Each piece gets a burst, a shrink, a spin and a delayed flight, all scheduled up
 * front. On landing it plays a sound, destroys itself and calls the callback shared by all pieces.
 */
#include "game/creatures/PopupEvolveEffectStoneController.h"

#include <array>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/EffectPieces.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

void PopupEvolveEffectStoneController::BindWidgets(WidgetBinder& b) {
  b.Bind(stone1, "stone1");
  b.Bind(stone2, "stone2");
  b.Bind(stone3, "stone3");
  b.Bind(destination, "destination");
}

void PopupEvolveEffectStoneController::PlayAnimation(const std::array<StoneType, 3>& stoneTypes,
                                                     std::function<void()> onReachTarget) {
  const float unit = EffectPieces::PIXELS_PER_UNIT;
  std::array<Image*, 3> images{stone1, stone2, stone3};
  // The placed images are hidden and stay so here; their positions and widths are still read below
  // for the copies.
  for (Image* img : images) img->gameObject().SetActive(false);
  CatalogSound::Play(engine(), &SoundCollection::receiveStone);
  auto reach = std::make_shared<std::function<void()>>(std::move(onReachTarget));
  TweenManager& tweens = engine().Service<TweenManager>();
  Random& random = DataManager::Context().Rng();
  const GameCatalog& catalog = DataManager::Context().Catalog();
  Vec3 to = destination->transform().position();
  Engine* e = &engine();
  for (int pos = 0; pos < 3; ++pos) {
    const StoneInfo* info = catalog.FindStone(stoneTypes[static_cast<size_t>(pos)]);
    // A type the catalog doesn't know yields no copies and no callbacks, so a caller can't count
    // on 15 arrivals.
    if (!info) continue;
    Image& img = *images[static_cast<size_t>(pos)];
    img.SetSprite(info->icon);
    Vec3 at = img.gameObject().transform().position();
    Rect box = RectTransform::Of(img.gameObject()).rect();
    // Integer division gives offsets 0, 0 and 1, so with the default delay the first two stones
    // leave at 3.00 s and the third at 3.01 s.
    float flyAt = stoneFlyDelay + 0.01f * static_cast<float>(pos / 2);
    for (int c = 0; c < COPIES; ++c) {
      GameObject* copy = EffectPieces::Make(transform(), info->icon, box.w, at);
      float dx = random.Range(-2.0f, 2.0f);
      Vec3 burst{at.x + dx * unit, at.y - unit, at.z};
      std::array<Vec3, 2> out{at, burst};
      tweens.Path(copy->transform(), out, BURST_SECONDS).SetEase(Ease::OutQuad).SetTarget(*copy);
      tweens.Scale(copy->transform(), 0.7f, SHRINK_SECONDS).SetEase(Ease::OutQuad).SetTarget(*copy);
      // The spin direction follows the sideways throw: copies thrown right get a negative angle,
      // the others a positive one or zero.
      float angle = static_cast<float>(random.Range(0, 360)) * (dx > 0 ? -1.0f : 1.0f);
      tweens.LocalRotate(copy->transform(), angle, stoneFlyDelay + 0.03f + BURST_SECONDS + FLIGHT_SECONDS, RotateMode::Full)
          .SetTarget(*copy);
      // The midpoint is shifted up to 4 units to either side, which fans the copies out into
      // separate curves before they meet at the target.
      Vec3 mid{(burst.x + to.x) / 2 + random.Range(-4.0f, 4.0f) * unit, (burst.y + to.y) / 2, at.z};
      std::array<Vec3, 3> in{burst, mid, to};
      tweens.Path(copy->transform(), in, FLIGHT_SECONDS, PathType::CatmullRom)
          .SetEase(Ease::InQuad)
          .SetDelay(flyAt)
          .SetTarget(*copy)
          .OnComplete([e, copy, reach] {
            CatalogSound::Play(*e, &SoundCollection::receiveStone);
            copy->SetActive(false);
            e->Destroy(copy);
            if (*reach) (*reach)();
          });
    }
  }
}

}  // namespace fz
