#pragma once
// Where the services reach the parts of the game drawn elsewhere, found on the engine
// (Service<ServicePorts>()): the rating prompt attaches itself while it lives; without it
// the rating manager gets the quiet default and shows nothing.
#include "engine/core/Engine.h"
#include "game/core/PortSlot.h"
#include "game/services/RatePromptPort.h"

namespace fz {

class ServicePorts : public EngineService {
 public:
  explicit ServicePorts(Engine&) {}

  PortSlot<RatePromptPort> ratePrompt;
};

}  // namespace fz
