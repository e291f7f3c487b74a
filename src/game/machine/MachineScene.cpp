#include "game/machine/MachineScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/MessageBus.h"
#include "game/data/GameInformation.h"
#include "game/machine/ClawBuilder.h"
#include "game/machine/MachineBuilder.h"
#include "game/machine/ModelPools.h"
#include "game/machine/PSGameInputHandler.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

void MachineScene::Register(Engine& engine) {
  engine.scenes().Register(kSceneName, [](Scene& scene) { Build(scene); });
}

PSGameManager* MachineScene::Build(Scene& scene) {
  Engine& engine = scene.engine();
  Engine::BuildScope build(engine);
  // Reached straight from the command line the catalog was never loaded: load it here.
  if (!GameInformation::Instance()) scene.CreateGameObject("GameInformation")->AddComponent<GameInformation>();
  scene.CreateGameObject(MessageBus::OBJ_NAME)->AddComponent<MessageBus>();

  auto& physics = scene.System<PhysicsWorld>();
  physics.IgnoreLayerCollision(ClawBuilder::kClawLayer, ClawBuilder::kClawLayer);

  MachineParts machine = MachineBuilder::Build(scene);
  UpdatedClawController* claw = ClawBuilder::Build(scene);

  GameObject* screen = scene.CreateGameObject("PSGameManager");
  auto* logic = screen->AddComponent<PSGameLogicHandler>();
  logic->grassCollider = machine.grassCollider;
  logic->tfLeftBox = machine.tfLeftBox;
  logic->tfRightBox = machine.tfRightBox;
  logic->tfInactiveHolder = machine.tfInactiveHolder;
  logic->tfDeadLine = machine.tfDeadLine;
  logic->clawCon = claw;
  auto* input = screen->AddComponent<PSGameInputHandler>();
  auto* manager = screen->AddComponent<PSGameManager>();
  manager->logicHandler = logic;
  manager->inputHandler = input;
  return manager;
}

}  // namespace fz
