/*
 * Builds one picture object in the parent's own scene, sizes it as a square and then places it by
 * world position, whatever the parent's own offset.
 */
#include "game/creatures/EffectPieces.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fz {

GameObject* EffectPieces::Make(Transform& parent, const std::string& sprite, float size, Vec3 at) {
  GameObject& owner = parent.gameObject();
  GameObject* piece = owner.engine().CreateGameObjectIn(owner.scene(), "piece", &parent);
  RectTransform::Of(*piece).SetSizeDelta({size, size});
  auto* img = piece->AddComponent<Image>(sprite);
  // Pieces take no pointer hits, so they do not block the widgets they fly over.
  img->SetRaycastTarget(false);
  img->SetPreserveAspect(true);
  piece->transform().SetPosition(at);
  return piece;
}

}  // namespace fz
