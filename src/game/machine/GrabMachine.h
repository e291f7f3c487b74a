#pragma once
// What the payout of a grab needs of the machine beyond the prizes themselves: the won
// effect of a prize (from the machine's pools) and the claw's speech bubble. The play logic
// provides it (PSGameLogicGrabMachine); tests use a fake.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/data/ModelType.h"

namespace fz {

class GameObject;

// One prize the claw brought up: its kind, where it is (world units) and its object.
struct GrabbedPrize {
  ModelType modelType = ModelType::MCoin;
  Vec3 position;
  Handle<GameObject> object;
};

class GrabMachine {
 public:
  virtual ~GrabMachine() = default;
  // The prize's won effect from the pool at its position, under tfInactiveHolder.
  virtual void ShowWonEffect(const GrabbedPrize& prize) = 0;
  // The claw's speech bubble ("Double!").
  virtual void ShowClawBubble(const std::string& text) = 0;
};

}  // namespace fz
