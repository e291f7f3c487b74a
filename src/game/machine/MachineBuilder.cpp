/*
 * Assembles the machine's colliders and pictures under one root object and returns handles to the
 * parts that other code needs. The layout numbers drive both: Solid makes tagged boxes for physics
 * and Art places sprites, so changing a number moves the collider and its picture together.
 * Positions are local to the parent, and the side walls hang from marker objects rather than from
 * the root.
 */
#include "game/machine/MachineBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace fz {

namespace {

// The centre is local to the parent and the size is the full width and height. A trigger gets the
// same tag as the solid boxes, so the tag alone doesn't tell them apart.
Collider2D* Solid(Scene& scene, const char* name, Transform& parent, Vec2 center, Vec2 size, bool trigger = false) {
  GameObject* obj = scene.CreateGameObject(name, &parent);
  obj->SetTag(MachineBuilder::kBoxTag);
  obj->transform().SetLocalPosition({center.x, center.y, 0});
  auto* c = obj->AddComponent<Collider2D>(ColliderShape::Box(size));
  c->SetTrigger(trigger);
  return c;
}

// A picture at a local position, stretched to a size in world units (the art is 100 px a unit).
SpriteRenderer* Art(Scene& scene, const char* sprite, Transform& parent, Vec2 at, Vec2 scale, const char* layer,
                    int order) {
  GameObject* obj = scene.CreateGameObject(std::string("Art ") + sprite, &parent);
  obj->transform().SetLocalPosition({at.x, at.y, 0});
  // A factor on the sprite's own size, which is why callers divide the width or height they want
  // before passing it.
  obj->transform().SetLocalScale({scale.x, scale.y, 1});
  auto* r = obj->AddComponent<SpriteRenderer>(sprite);
  r->SetSortingLayer(layer);
  r->SetSortingOrder(order);
  return r;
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
  // Runs for -1 (left) and 1 (right), so multiplying by side mirrors every x offset.
  for (int side = -1; side <= 1; side += 2) {
    GameObject* marker = scene.CreateGameObject(side < 0 ? "LeftBox" : "RightBox", &r);
    marker->transform().SetLocalPosition({side * n.innerHalfWidth, 0, 0});
    // Shifted outward by half its thickness, which puts the inner face exactly on the marker: with
    // the defaults the left wall is centred at -6.3 and spans -7.3 to -5.3.
    Solid(scene, side < 0 ? "LeftWall" : "RightWall", marker->transform(), {side * n.wallThickness / 2, wallMid},
          {n.wallThickness, wallHeight});
    (side < 0 ? parts.tfLeftBox : parts.tfRightBox) = marker;
  }

  // Reaches under both walls, leaving no gap in the corners: 2 * (5.3 + 2) = 14.6 by default.
  const float floorWidth = 2 * (n.innerHalfWidth + n.wallThickness);
  parts.grassCollider = Solid(scene, "grassCollider", r, {0, n.floorTop - n.floorThickness / 2},
                              {floorWidth, n.floorThickness});
  // With the defaults the centre is -7 + 0.25 - 0.25 = -7, so the trigger spans -7.25 to -6.75,
  // half of it sunk in the floor.
  Collider2D* bottom = Solid(scene, kBottomName, r, {0, n.floorTop + n.bottomTriggerTop - n.bottomTriggerHeight / 2},
                             {2 * n.innerHalfWidth, n.bottomTriggerHeight}, true);
  parts.botBox = &bottom->gameObject();

  GameObject* deadLine = scene.CreateGameObject("DeadLine", &r);
  deadLine->transform().SetLocalPosition({0, n.deadLineY, 0});
  parts.tfDeadLine = deadLine;
  parts.tfInactiveHolder = scene.CreateGameObject("InactiveHolder", &r);

  // The look: the shop's back wall, the window of the machine, its walls and floor, the glass.
  Art(scene, "bg/play", r, {0, 0}, {1, 1}, "Background", 0);
  const float glassTop = n.deadLineY + 2.0f;
  const float glassHeight = glassTop - n.floorTop;
  Art(scene, "machine/glass", r, {0, n.floorTop + glassHeight / 2}, {2 * n.innerHalfWidth / 10.0f, glassHeight / 10.7f},
      "Foreground", 0);
  for (int side = -1; side <= 1; side += 2)
    Art(scene, side < 0 ? "machine/wall_left" : "machine/wall_right", r,
        {side * (n.innerHalfWidth + 0.24f), n.floorTop + glassHeight / 2}, {1, glassHeight / 10.7f}, "Default", 20);
  // The extra 0.96 carries the floor picture 0.48 past each inner wall face, under the wall
  // pictures.
  Art(scene, "machine/floor", r, {0, n.floorTop - 0.4f}, {(2 * n.innerHalfWidth + 0.96f) / 10.4f, 1}, "Default", 20);
  Art(scene, "machine/deadline", r, {0, n.deadLineY}, {2 * n.innerHalfWidth / 10.0f, 1}, "Default", 1);
  return parts;
}

}  // namespace fz
