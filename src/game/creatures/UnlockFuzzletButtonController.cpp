/*
 * Passes a tap on the child button to onClicked; index and callback are read at the tap, so both
 * may be set after Awake.
 */
#include "game/creatures/UnlockFuzzletButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace fz {

void UnlockFuzzletButtonController::Awake() {
  Button* button = gameObject().GetComponentInChildren<Button>(true);
  if (!button) return;
  button->onClick.AddListener([this] {
    if (onClicked) onClicked(index);
  });
}

}  // namespace fz
