/*
 * Forwards two payout effects to the play logic, reached through a handle that is resolved anew on
 * each call. If the logic, the prize's model or the claw's bubble is absent, the call quietly does
 * nothing.
 */
#include "game/machine/PSGameLogicGrabMachine.h"

#include "engine/core/GameObject.h"
#include "game/ui/BoxChatController.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/ModelPools.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

PSGameLogicGrabMachine::PSGameLogicGrabMachine(PSGameLogicHandler& logic) : logic_(&logic) {}

void PSGameLogicGrabMachine::ShowWonEffect(const GrabbedPrize& prize) {
  PSGameLogicHandler* logic = logic_.get();
  ClampedModel* model = prize.object ? prize.object->GetComponent<ClampedModel>() : nullptr;
  if (!logic || !model) return;
  // Without tfInactiveHolder the effect is still taken, with a null parent.
  Transform* holder = logic->tfInactiveHolder ? &logic->tfInactiveHolder->transform() : nullptr;
  logic->pools().TakeEffect(*model, prize.position, holder);
}

void PSGameLogicGrabMachine::ShowClawBubble(const std::string& text) {
  PSGameLogicHandler* logic = logic_.get();
  if (logic && logic->clawCon && logic->clawCon->boxChatController) logic->clawCon->boxChatController->Show(text);
}

}  // namespace fz
