#pragma once
// Where the shared popups reach screens built elsewhere, found on the engine
// (Service<PopupPorts>()). The play screen sets its interaction-blocking mask here while it
// exists and clears it when it goes; unset, the popups simply go without.
#include <functional>

#include "engine/core/Engine.h"

namespace fz {

class PopupPorts : public EngineService {
 public:
  explicit PopupPorts(Engine&) {}

  // PSGameManager.ShowBlockInteractionMask / HideBlockInteractionMask.
  std::function<void()> showPlayScreenMask;
  std::function<void()> hidePlayScreenMask;
};

}  // namespace fz
