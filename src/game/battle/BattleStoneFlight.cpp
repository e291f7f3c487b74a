/*
 * Builds the stone's layout under the layer, gives it picture and start pose, then runs scale,
 * spin and path tweens of equal length side by side. The path tween owns the ending: its
 * completion destroys the stone and calls onLanded, and its handle is what the caller gets.
 */
#include "game/battle/BattleStoneFlight.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"

namespace fz {

TweenHandle BattleStoneFlight::Launch(Engine& engine, Transform& layer, const Def& def, std::function<void()> onLanded) {
  Layouts::Result built = engine.Service<Layouts>().Build(kLayout, &layer);
  if (!built) {
    // Here the callback runs before Launch returns, and the handle is empty.
    if (onLanded) onLanded();
    return {};
  }
  GameObject* stone = built.root;
  if (Transform* icon = stone->transform().Find("imgStone"))
    if (Image* img = icon->gameObject().GetComponent<Image>()) img->SetSprite(def.sprite);
  // The layer's depth keeps the copy on the panel whatever depth the start point had.
  const float z = layer.position().z;
  const Vec3 from{def.from.x, def.from.y, z}, to{def.to.x, def.to.y, z};
  // From (0, 0) to (4, 2) with arc 1 the middle point is (2, 2).
  const Vec3 mid{(from.x + to.x) / 2, (from.y + to.y) / 2 + def.arc, z};
  Transform& t = stone->transform();
  t.SetPosition(from);
  t.SetLocalScale({def.fromScale, def.fromScale, 1});
  auto& tweens = engine.Service<TweenManager>();
  const std::array<Vec3, 3> path{from, mid, to};
  tweens.Scale(t, def.toScale, def.seconds);
  if (def.spin != 0) tweens.LocalRotate(t, def.spin, def.seconds, RotateMode::Full);
  return tweens.Path(t, path, def.seconds, PathType::CatmullRom)
      .SetEase(Ease::InQuad)
      .OnComplete([stone, landed = std::move(onLanded)] {
        Destroy(stone);
        if (landed) landed();
      });
}

}  // namespace fz
