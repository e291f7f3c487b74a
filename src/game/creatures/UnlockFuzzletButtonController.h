#pragma once
// The padlock over a locked slot (slot 0 and slot 2; the middle slot is never locked). A tap
// asks the slot row to offer the purchase of slot index.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace fz {

class FuzzletContainerController;

class UnlockFuzzletButtonController : public Component, public IPointerClickHandler {
 public:
  int index = 0;
  Handle<FuzzletContainerController> container;

  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace fz
