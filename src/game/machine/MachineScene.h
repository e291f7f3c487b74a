#pragma once
// The "PlayScreen" scene: the message bus's pump, the machine, the claw and the play
// screen's manager with its logic and input, wired together. Register puts its builder on
// the engine; Build fills a scene (tests build one directly).
#include "game/machine/MachineBuilder.h"

namespace fz {

class Engine;
class PSGameManager;
class Scene;

class MachineScene {
 public:
  static constexpr const char* kSceneName = "PlayScreen";

  static void Register(Engine& engine);
  // numbers: where the walls, floor and dead line stand (the play screen raises the floor
  // to make room for the slots and "GRAB" below it); grabButton false when a HUD brings its
  // own "GRAB".
  static PSGameManager* Build(Scene& scene, const MachineLayoutNumbers& numbers = {}, bool grabButton = true);
};

}  // namespace fz
