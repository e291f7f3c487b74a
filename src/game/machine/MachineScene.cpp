/*
 * Creates the objects of the play screen and connects them by hand. The machine and the claw are
 * built first, because the logic component is then given handles to their parts; the manager comes
 * last and receives the logic and the input. Control later flows from the manager to these two,
 * and the logic locks or frees the grab button through a callback.
 */
#include "game/machine/MachineScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layouts.h"
#include "game/core/MessageBus.h"
#include "game/data/GameInformation.h"
#include "game/machine/ClawBuilder.h"
#include "game/machine/MachineGrabButton.h"
#include "game/machine/MachineBuilder.h"
#include "game/machine/ModelPools.h"
#include "game/machine/PSGameInputHandler.h"
#include "game/machine/PSGameLogicHandler.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

void MachineScene::Register(Engine& engine) {
  // Only stores the builder under the scene's name. A scene made this way uses the default numbers
  // and gets its own grab button.
  engine.scenes().Register(kSceneName, [](Scene& scene) { Build(scene); });
}

PSGameManager* MachineScene::Build(Scene& scene, const MachineLayoutNumbers& numbers, bool grabButton) {
  Engine& engine = scene.engine();
  Engine::BuildScope build(engine);
  // Reached straight from the command line the catalog was never loaded: load it here.
  if (!GameInformation::Instance()) scene.CreateGameObject("GameInformation")->AddComponent<GameInformation>();
  scene.CreateGameObject(MessageBus::OBJ_NAME)->AddComponent<MessageBus>();

  auto& physics = scene.System<PhysicsWorld>();
  // A layer paired with itself: the claw's parts pass through one another but still meet prizes
  // and walls on other layers.
  physics.IgnoreLayerCollision(ClawBuilder::kClawLayer, ClawBuilder::kClawLayer);

  GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>();

  MachineParts machine = MachineBuilder::Build(scene, numbers);
  UpdatedClawController* claw = ClawBuilder::Build(scene);
  auto& layouts = engine.Service<Layouts>();
  std::string error;
  MachineGrabButton* grab =
      grabButton ? layouts.BuildWith<MachineGrabButton>(MachineGrabButton::LAYOUT, nullptr, &error) : nullptr;
  // Silent when no layout directory is set, as in a bare test scene, where the button can't be
  // built and the machine works without it.
  if (grabButton && !grab && !layouts.directory().empty()) Log::Error("layout {}: {}", MachineGrabButton::LAYOUT, error);

  GameObject* screen = scene.CreateGameObject("PSGameManager");
  auto* logic = screen->AddComponent<PSGameLogicHandler>();
  logic->grassCollider = machine.grassCollider;
  logic->tfLeftBox = machine.tfLeftBox;
  logic->tfRightBox = machine.tfRightBox;
  logic->tfInactiveHolder = machine.tfInactiveHolder;
  logic->tfDeadLine = machine.tfDeadLine;
  logic->clawCon = claw;
  // Captures a handle, not the raw pointer, so a call after the button is destroyed does nothing.
  // Without a button the callback is left unset here.
  if (grab) logic->setInteractable = [button = Handle<MachineGrabButton>(grab)](bool on) {
    if (button) button->SetInteractable(on);
  };
  auto* input = screen->AddComponent<PSGameInputHandler>();
  auto* manager = screen->AddComponent<PSGameManager>();
  manager->logicHandler = logic;
  manager->inputHandler = input;
  return manager;
}

}  // namespace fz
