/*
 * Turns the live play screen into JSON snapshots and one yes-or-no test for scripts. Every query
 * starts at the PSGameManager instance and follows its handles to the logic, the claw or the HUD,
 * checking each link, so a query is valid at any moment, even with no play screen open. Nothing
 * here changes the game.
 */
#include "game/machine/MachineState.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/data/EnumNames.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

namespace {
// Null when there is no manager or its logic handler is not set; callers test this one result for
// both cases.
PSGameLogicHandler* Logic() {
  PSGameManager* m = PSGameManager::Instance();
  return m ? m->logicHandler.get() : nullptr;
}
// Reference pixels from the left of the screen, where a drag or tap reaches this world x.
nlohmann::json ScreenX(Engine& engine, Vec3 world) {
  Camera* camera = Camera::main(engine);
  // Without a camera this is JSON null, which a script can tell from a real 0 at the left edge.
  return camera ? nlohmann::json(camera->WorldToScreenPoint(world).x) : nlohmann::json();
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
  // All four must hold: both movement flags on the logic, no refill running, and the claw in its
  // sideways phase. A single one failing means input would not start a move or a grab.
  bool ready = logic->canMoveClaw && logic->allowHorizontalClawMoving && !logic->refilling() &&
               claw->CurrentMovementState == ClawMovementState::NonVertical;
  // Read from the animated object's local rotation, so a turn of its parents isn't counted; 0 when
  // there is no animator.
  float swing = claw->clawAnim ? claw->clawAnim->transform().localRotation() : 0.0f;
  nlohmann::json j = {{"state", StateName(claw->CurrentMovementState)}, {"x", p.x}, {"y", p.y}, {"swing", swing},
                      {"ready", ready}, {"grabs", logic->grabsFinished()}};
  j["screenX"] = ScreenX(logic->engine(), p);
  // Null when the part is missing, so the key is present either way.
  j["bodyY"] = claw->tfBody ? nlohmann::json(claw->tfBody->transform().position().y) : nlohmann::json();
  j["holderY"] = claw->tfHolder ? nlohmann::json(claw->tfHolder->transform().position().y) : nlohmann::json();
  nlohmann::json held = nlohmann::json::array();
  // Handles whose prize is gone are skipped, so this can list fewer entries than the claw's own
  // list.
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
    // Inactive prizes are left out, also when only a parent is switched off.
    if (!m || !m->gameObject().activeInHierarchy()) continue;
    Vec3 p = m->transform().position();
    list.push_back({{"kind", std::string(NameOf(m->modelType))},
                    {"x", p.x},
                    {"y", p.y},
                    {"screenX", ScreenX(logic->engine(), p)},
                    {"rotation", m->transform().rotation()},
                    {"path", m->gameObject().path()}});
  }
  return list;
}

nlohmann::json MachineState::ResetWidget() {
  PSGameManager* gm = PSGameManager::Instance();
  PlayScreenMainUIController* hud = gm ? gm->uiController.get() : nullptr;
  // Null means no widget at all; a widget that exists but is hidden still answers, with shown set
  // to false.
  if (!hud || !hud->resetMachineContainer) return nullptr;
  return {{"shown", hud->resetMachineContainer->activeInHierarchy()},
          {"anim", hud->animResetMachine ? hud->animResetMachine->currentStateName() : ""},
          {"text", hud->txtResetTimeLeft ? hud->txtResetTimeLeft->text() : ""}};
}

// Looks at the current velocities only, so a prize momentarily still at the top of a bounce counts
// as resting.
bool MachineState::PrizesAtRest() {
  constexpr float kStill = 0.02f;      // world units per second
  constexpr float kStillTurn = 2.0f;   // degrees per second
  PSGameLogicHandler* logic = Logic();
  // With no play screen nothing can move, so a script waiting on this does not hang.
  if (!logic) return true;
  for (auto& h : logic->activeModelList) {
    ClampedModel* m = h.get();
    if (!m || !m->gameObject().activeInHierarchy() || !m->Rigid2D) continue;
    // Either limit is enough to fail: a prize drifting at 0.01 but turning at 3 degrees per second
    // is still moving. The turn is signed, hence the abs.
    if (m->Rigid2D->velocity().Length() > kStill || std::abs(m->Rigid2D->angularVelocity()) > kStillTurn) return false;
  }
  return true;
}

}  // namespace fz
