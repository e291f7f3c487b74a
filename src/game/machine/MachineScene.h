#pragma once
// The "PlayScreen" scene: the message bus's pump, the machine, the claw and the play
// screen's manager with its logic and input, wired together. Register puts its builder on
// the engine; Build fills a scene (tests build one directly).
namespace fz {

class Engine;
class PSGameManager;
class Scene;

class MachineScene {
 public:
  static constexpr const char* kSceneName = "PlayScreen";

  static void Register(Engine& engine);
  static PSGameManager* Build(Scene& scene);
};

}  // namespace fz
