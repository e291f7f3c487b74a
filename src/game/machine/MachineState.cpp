#include "game/machine/MachineState.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/data/EnumNames.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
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
  nlohmann::json j = {{"state", StateName(claw->CurrentMovementState)}, {"x", p.x}, {"y", p.y}};
  j["bodyY"] = claw->tfBody ? nlohmann::json(claw->tfBody->transform().position().y) : nlohmann::json();
  j["holderY"] = claw->tfHolder ? nlohmann::json(claw->tfHolder->transform().position().y) : nlohmann::json();
  nlohmann::json held = nlohmann::json::array();
  for (auto& h : claw->clampedModelList)
    if (ClampedModel* m = h.get()) held.push_back(std::string(NameOf(m->modelType)));
  j["held"] = std::move(held);
  j["clamped"] = claw->isClamped;
  j["dropping"] = claw->isDroppingItem;
  j["bouncing"] = claw->isBouncing;
  return j;
}

nlohmann::json MachineState::Prizes() {
  nlohmann::json list = nlohmann::json::array();
  PSGameLogicHandler* logic = Logic();
  if (!logic) return list;
  for (auto& h : logic->activeModelList) {
    ClampedModel* m = h.get();
    if (!m || !m->gameObject().activeInHierarchy()) continue;
    Vec3 p = m->transform().position();
    list.push_back({{"kind", std::string(NameOf(m->modelType))},
                    {"x", p.x},
                    {"y", p.y},
                    {"rotation", m->transform().rotation()},
                    {"path", m->gameObject().path()}});
  }
  return list;
}

}  // namespace fz
