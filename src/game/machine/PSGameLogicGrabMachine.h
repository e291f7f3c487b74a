#pragma once
// The payout's view of the play logic: a prize's won effect from the logic's pools, under
// tfInactiveHolder, and the claw's speech bubble.
#include "engine/core/Object.h"
#include "game/machine/GrabMachine.h"

namespace fz {

class PSGameLogicHandler;

class PSGameLogicGrabMachine : public GrabMachine {
 public:
  explicit PSGameLogicGrabMachine(PSGameLogicHandler& logic);

  void ShowWonEffect(const GrabbedPrize& prize) override;
  void ShowClawBubble(const std::string& text) override;

 private:
  Handle<PSGameLogicHandler> logic_;
};

}  // namespace fz
