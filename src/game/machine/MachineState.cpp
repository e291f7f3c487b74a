#include "game/machine/MachineState.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/EnumNames.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

namespace {
PSGameLogicHandler* Logic() {
  PSGameManager* m = PSGameManager::Instance();
  return m ? m->logicHandler.get() : nullptr;
}
const char* StateName(ClawMovementState s) {
  switch (s) {
    case ClawMovementState::NonVertical: return "NonVertical";
    case ClawMovementState::Anchor: return "Anchor";
    case ClawMovementState::Clamping: return "Clamping";
    case ClawMovementState::Drag: return "Drag";
  }
  return "?";
}
}  // namespace

nlohmann::json MachineState::Claw() {
  PSGameLogicHandler* logic = Logic();
  UpdatedClawController* claw = logic ? logic->clawCon.get() : nullptr;
  if (!claw) return nullptr;
  Vec3 p = claw->transform().position();
  return {{"state", StateName(claw->CurrentMovementState)}, {"x", p.x}, {"y", p.y}};
}

nlohmann::json MachineState::Prizes() {
  nlohmann::json list = nlohmann::json::array();
  PSGameLogicHandler* logic = Logic();
  if (!logic) return list;
  for (auto& h : logic->activeModelList) {
    ClampedModel* m = h.get();
    if (!m || !m->gameObject().activeInHierarchy()) continue;
    Vec3 p = m->transform().position();
    list.push_back({{"kind", std::string(NameOf(m->modelType))}, {"x", p.x}, {"y", p.y}});
  }
  return list;
}

nlohmann::json MachineState::ResetWidget() {
  PSGameManager* gm = PSGameManager::Instance();
  PlayScreenMainUIController* hud = gm ? gm->uiController.get() : nullptr;
  if (!hud || !hud->resetMachineContainer) return nullptr;
  return {{"shown", hud->resetMachineContainer->activeInHierarchy()},
          {"anim", hud->animResetMachine ? hud->animResetMachine->currentStateName() : ""},
          {"text", hud->txtResetTimeLeft ? hud->txtResetTimeLeft->text() : ""}};
}

}  // namespace fz
