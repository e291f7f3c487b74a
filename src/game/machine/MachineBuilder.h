#pragma once
// Builds the physical machine as a scene file would: the inner walls tfLeftBox and
// tfRightBox (markers on the walls' inner faces, the thick solid walls behind them, tagged
// "Box"), the floor grassCollider, the trigger "BotBox" just above it where a descent that
// met nothing stops, the dead line (the claw's rest height) and tfInactiveHolder. Walls and
// floor are thick so that a prize squeezed by the hooks can never be pushed through them.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace fz {

class Collider2D;
class GameObject;
class Scene;

struct MachineLayoutNumbers {
  float innerHalfWidth = 5.3f;   // wall faces at -5.3 and 5.3
  float wallThickness = 2.0f;
  float wallBottom = -9.0f;
  float wallTop = 9.5f;
  float floorTop = -7.0f;
  float floorThickness = 2.0f;
  float bottomTriggerHeight = 0.5f;  // BotBox: its top this far over the floor ...
  float bottomTriggerTop = 0.25f;    // ... and reaching this far over it
  float deadLineY = 6.5f;
};

struct MachineParts {
  Handle<GameObject> root;
  Handle<GameObject> tfLeftBox;
  Handle<GameObject> tfRightBox;
  Handle<Collider2D> grassCollider;
  Handle<GameObject> botBox;
  Handle<GameObject> tfDeadLine;
  Handle<GameObject> tfInactiveHolder;
};

class MachineBuilder {
 public:
  static constexpr const char* kBoxTag = "Box";
  static constexpr const char* kBottomName = "BotBox";

  static MachineParts Build(Scene& scene, const MachineLayoutNumbers& n = {});
};

}  // namespace fz
