#include "game/machine/ClawBuilder.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/machine/BoxChatController.h"
#include "game/machine/ClawArmController.h"
#include "game/machine/ClawController.h"
#include "game/machine/ClawHolderController.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

namespace {

GameObject* Child(Scene& scene, const char* name, Transform& parent, Vec3 local) {
  GameObject* obj = scene.CreateGameObject(name, &parent);
  obj->transform().SetLocalPosition(local);
  obj->SetLayer(ClawBuilder::kClawLayer);
  return obj;
}

Collider2D* BoxCollider(GameObject& obj, Vec2 center, Vec2 size, bool trigger) {
  auto* c = obj.AddComponent<Collider2D>(ColliderShape::Box(size));
  c->SetOffset(center);
  c->SetTrigger(trigger);
  return c;
}

GameObject* BuildHook(Scene& scene, const ClawLayout& layout, Transform& holder, bool right,
                      UpdatedClawController& claw) {
  Vec3 closed = UpdatedClawController::LEFT_CLOSED_POSITION;
  float turn = UpdatedClawController::LEFT_CLOSED_ROTATION;
  if (right) {
    closed.x = -closed.x;
    turn = -turn;
  }
  GameObject* hook = Child(scene, right ? "RightHook" : "LeftHook", holder, closed);
  hook->transform().SetLocalRotation(turn);
  hook->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  auto* solid = hook->AddComponent<Collider2D>(ColliderShape::Polygon(ClawBuilder::HookOutline(layout, right)));
  solid->SetFriction(layout.hookFriction);
  GameObject* arm = Child(scene, right ? "RightArm" : "LeftArm", hook->transform(), {});
  auto* area = arm->AddComponent<Collider2D>(ColliderShape::Polygon(ClawBuilder::HookOutline(layout, right)));
  area->SetTrigger(true);
  arm->AddComponent<ClawArmController>()->parentClawController = &claw;
  return hook;
}

}  // namespace

std::vector<Vec2> ClawBuilder::HookOutline(const ClawLayout& layout, bool right) {
  const std::vector<Vec2>& line = layout.hookLine;
  const float half = layout.hookThickness / 2;
  std::vector<Vec2> outer, inner;
  for (size_t i = 0; i < line.size(); ++i) {
    // The side direction at a point: the average of its segments' normals.
    Vec2 dir;
    if (i > 0) dir += (line[i] - line[i - 1]).Normalized();
    if (i + 1 < line.size()) dir += (line[i + 1] - line[i]).Normalized();
    dir = dir.Normalized();
    Vec2 normal{-dir.y, dir.x};
    outer.push_back(line[i] - normal * half);
    inner.push_back(line[i] + normal * half);
  }
  std::vector<Vec2> out(outer.begin(), outer.end());
  out.insert(out.end(), inner.rbegin(), inner.rend());
  if (right)
    for (Vec2& p : out) p.x = -p.x;
  return out;
}

UpdatedClawController* ClawBuilder::Build(Scene& scene, const ClawLayout& layout, Transform* parent) {
  Engine& engine = scene.engine();
  Engine::BuildScope build(engine);
  GameObject* root = scene.CreateGameObject("Claw", parent);
  root->SetTag(kClawTag);
  root->SetLayer(kClawLayer);
  root->AddComponent<ClawController>();
  auto* claw = root->AddComponent<UpdatedClawController>();

  // The idle sway turns everything below it; the descent turns it upright first.
  GameObject* swing = Child(scene, "Swing", root->transform(), {});
  claw->clawAnim = swing->AddComponent<Animator>(engine.Service<AnimatorSystem>().Controller("claw"));

  GameObject* body = Child(scene, "Body", swing->transform(), {});
  body->SetTag(kClawTag);
  BoxCollider(*body, {0, 0.2f}, layout.tapSize, true);
  claw->tfBody = body;
  claw->tfCheckPoint = Child(scene, "CheckPoint", body->transform(), layout.checkPointOffset);
  claw->characterPlaceHolder = Child(scene, "CharacterPlaceHolder", body->transform(), layout.characterOffset);

  GameObject* holder = Child(scene, "Holder", body->transform(), layout.holderOffset);
  holder->transform().SetLocalScale({layout.holderScale, layout.holderScale, 1});
  holder->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  BoxCollider(*holder, layout.palmCenter, layout.palmSize, false)->SetFriction(layout.hookFriction);
  GameObject* area = Child(scene, "HolderArea", holder->transform(), {});
  BoxCollider(*area, layout.areaCenter, layout.areaSize, true);
  holder->AddComponent<ClawHolderController>()->parentClawController = claw;
  claw->tfHolder = holder;

  GameObject* bubble = scene.CreateGameObject("BoxChat", &root->transform());
  bubble->transform().SetLocalPosition(layout.bubbleOffset);
  claw->boxChatController = bubble->AddComponent<BoxChatController>();

  claw->tfLeftHook = BuildHook(scene, layout, holder->transform(), false, *claw);
  claw->tfRightHook = BuildHook(scene, layout, holder->transform(), true, *claw);
  return claw;
}

}  // namespace fz
