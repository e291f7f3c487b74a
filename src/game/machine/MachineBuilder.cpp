#include "game/machine/MachineBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

namespace fz {

namespace {

Collider2D* Solid(Scene& scene, const char* name, Transform& parent, Vec2 center, Vec2 size, bool trigger = false) {
  GameObject* obj = scene.CreateGameObject(name, &parent);
  obj->SetTag(MachineBuilder::kBoxTag);
  obj->transform().SetLocalPosition({center.x, center.y, 0});
  auto* c = obj->AddComponent<Collider2D>(ColliderShape::Box(size));
  c->SetTrigger(trigger);
  return c;
}

}  // namespace

MachineParts MachineBuilder::Build(Scene& scene, const MachineLayoutNumbers& n) {
  Engine::BuildScope build(scene.engine());
  MachineParts parts;
  GameObject* root = scene.CreateGameObject("Machine");
  parts.root = root;
  Transform& r = root->transform();

  const float wallHeight = n.wallTop - n.wallBottom;
  const float wallMid = (n.wallTop + n.wallBottom) / 2;
  for (int side = -1; side <= 1; side += 2) {
    GameObject* marker = scene.CreateGameObject(side < 0 ? "LeftBox" : "RightBox", &r);
    marker->transform().SetLocalPosition({side * n.innerHalfWidth, 0, 0});
    Solid(scene, side < 0 ? "LeftWall" : "RightWall", marker->transform(), {side * n.wallThickness / 2, wallMid},
          {n.wallThickness, wallHeight});
    (side < 0 ? parts.tfLeftBox : parts.tfRightBox) = marker;
  }

  const float floorWidth = 2 * (n.innerHalfWidth + n.wallThickness);
  parts.grassCollider = Solid(scene, "grassCollider", r, {0, n.floorTop - n.floorThickness / 2},
                              {floorWidth, n.floorThickness});
  Collider2D* bottom = Solid(scene, kBottomName, r, {0, n.floorTop + n.bottomTriggerTop - n.bottomTriggerHeight / 2},
                             {2 * n.innerHalfWidth, n.bottomTriggerHeight}, true);
  parts.botBox = &bottom->gameObject();

  GameObject* deadLine = scene.CreateGameObject("DeadLine", &r);
  deadLine->transform().SetLocalPosition({0, n.deadLineY, 0});
  parts.tfDeadLine = deadLine;
  parts.tfInactiveHolder = scene.CreateGameObject("InactiveHolder", &r);
  return parts;
}

}  // namespace fz
