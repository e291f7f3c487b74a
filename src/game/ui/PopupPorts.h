#pragma once
// Where the shared popups reach the screen that is open, found on the engine
// (Service<PopupPorts>()). The play screen attaches its interaction-blocking mask while it
// exists; otherwise the popups get the default, which has none.
#include "engine/core/Engine.h"
#include "game/core/PortSlot.h"
#include "game/ui/InteractionMaskPort.h"

namespace fz {

class PopupPorts : public EngineService {
 public:
  explicit PopupPorts(Engine&) {}

  PortSlot<InteractionMaskPort> mask;
};

}  // namespace fz
