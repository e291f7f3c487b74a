#pragma once
// Builds the "PlayScreen" scene as a scene file would: the machine (with its camera, look,
// claw, logic and input, MachineScene), the manager's reward effects, the three creature
// slots with their unlock locks, the HUD, the daily popups, the touch blocker and the gameplay tutorial with its focus guide. Positions are designer data kept here in
// world units (the camera shows 20.48 units top to bottom, 11.52 across).
#include "engine/core/Math.h"
#include "game/machine/MachineBuilder.h"

namespace fz {

class Engine;
class Layouts;
class PlayScreenMainUIController;
class Scene;

class PlayScreenScene {
 public:
  static constexpr const char* kName = "PlayScreen";
  // The machine's floor, raised so that the slots and "GRAB" fit under it.
  static constexpr float kFloorTop = -4.8f;
  // The claw's rest height, low enough that its rider stays clear of the top bar.
  static constexpr float kDeadLineY = 5.2f;
  // The slots stand in a row under the machine.
  static constexpr Vec3 kSlotPositions[3] = {{-2.6f, -6.35f, 0}, {0, -6.35f, 0}, {2.6f, -6.35f, 0}};

  static MachineLayoutNumbers MachineNumbers();

  static void Register(Engine& engine);
  static void Build(Scene& scene);

 private:
  // The daily loop's popups (machine reset, spinner, missions) behind the HUD's buttons.
  static void WireDailyPopups(Layouts& layouts, PlayScreenMainUIController& hud);
};

}  // namespace fz
