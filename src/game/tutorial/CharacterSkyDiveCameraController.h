#pragma once
// The sky dive's camera: it keeps the height it had below the falling character when it was
// made, but never goes lower than minY (the island's view); x and z stay.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fz {

class GameObject;

class CharacterSkyDiveCameraController : public Component {
 public:
  Handle<GameObject> target;
  float minY = 0;               // lowest camera height, world units
  float distanceToTarget = 0;   // target height minus camera height, taken when made

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace fz
