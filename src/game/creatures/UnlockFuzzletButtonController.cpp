#include "game/creatures/UnlockFuzzletButtonController.h"

#include "game/creatures/FuzzletContainerController.h"

namespace fz {

void UnlockFuzzletButtonController::OnPointerClick(const PointerEventData&) {
  if (container) container->ShowPopupUnlockFuzzlet(index);
}

}  // namespace fz
