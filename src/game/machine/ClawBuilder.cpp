/*
 * Assembles the claw's object tree in code and wires the parts into UpdatedClawController. The
 * chain is root, Swing, Body, Holder, then the two hooks, so a move or turn of one link carries
 * everything below it. The hooks' colliders, their arms' trigger areas and their pictures all
 * derive from the one centre line in ClawLayout, and the right side is the left one with x
 * negated. Build creates the claw component early because the holder and the arms need a link back
 * to it.
 */
#include "game/machine/ClawBuilder.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Layouts.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/BoxChatController.h"
#include "game/machine/ClawArmController.h"
#include "game/machine/ClawController.h"
#include "game/machine/ClawHolderController.h"
#include "game/machine/UpdatedClawController.h"

namespace fz {

namespace {

// Children made here join the claw's layer; the pictures made by Art are not given it.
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

// A picture on a child: at a local position, turned and stretched (1 is its own size).
SpriteRenderer* Art(Scene& scene, const char* sprite, Transform& parent, Vec2 at, Vec2 scale, float turn, int order,
                    Color tint = Color::White()) {
  GameObject* obj = scene.CreateGameObject(std::string("Art ") + sprite, &parent);
  obj->transform().SetLocalPosition({at.x, at.y, 0});
  obj->transform().SetLocalScale({scale.x, scale.y, 1});
  obj->transform().SetLocalRotation(turn);
  auto* r = obj->AddComponent<SpriteRenderer>(sprite);
  r->SetSortingOrder(order);
  r->SetColor(tint);
  return r;
}

// A hook drawn along the same centre line as its outline: metal bars, round joints and a
// pink knuckle at each end, so what the player sees is exactly what holds the prizes.
void DrawHook(Scene& scene, const ClawLayout& layout, Transform& hook, bool right) {
  const Color metal = Color::FromHex("#C9D3DD");
  const Color knuckle = Color::FromHex("#FF7FA8");
  const float px = 0.01f;  // world units per pixel of the art
  // Sizes of the bar and disc pictures at scale 1, in world units: 0.08 and 0.64. Dividing a
  // wanted size by them gives the scale, so a thickness of 0.16 stretches the bar by 2 across.
  const float bar = 8 * px, disc = 64 * px;
  const float t = layout.hookThickness;
  std::vector<Vec2> line = layout.hookLine;
  if (right)
    for (Vec2& p : line) p.x = -p.x;
  // Writing the bound as i + 1 avoids subtracting from an unsigned size, so an empty or one-point
  // line draws no bars.
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    Vec2 a = line[i], b = line[i + 1];
    Vec2 mid = (a + b) * 0.5f;
    float len = Vec2::Distance(a, b);
    float turn = std::atan2(b.y - a.y, b.x - a.x) * kRad2Deg;
    Art(scene, "ui/white", hook, mid, {len / bar, t / bar}, turn, ClawBuilder::kHookOrder, metal);
  }
  // Discs cover the gaps where two turned bars meet. With the default thickness an inner joint is
  // 0.16 wide and scaled by 0.25; an end knuckle is 0.24 wide, scaled by 0.375 and sorted one step
  // above the bars.
  for (size_t i = 0; i < line.size(); ++i) {
    bool end = i == 0 || i + 1 == line.size();
    float d = end ? t * 1.5f : t;
    Art(scene, "ui/round", hook, line[i], {d / disc, d / disc}, 0, ClawBuilder::kHookOrder + (end ? 1 : 0),
        end ? knuckle : metal);
  }
}

GameObject* BuildHook(Scene& scene, const ClawLayout& layout, Transform& holder, bool right,
                      UpdatedClawController& claw) {
  // Only the left hook's closed pose is stored. The right one negates x and the turn, so a change
  // to the left constants moves both hooks alike.
  Vec3 closed = UpdatedClawController::LEFT_CLOSED_POSITION;
  float turn = UpdatedClawController::LEFT_CLOSED_ROTATION;
  if (right) {
    closed.x = -closed.x;
    turn = -turn;
  }
  GameObject* hook = Child(scene, right ? "RightHook" : "LeftHook", holder, closed);
  hook->transform().SetLocalRotation(turn);
  // Kinematic, so the hook goes where the claw's code puts it and the prizes' weight cannot push
  // it away.
  hook->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  auto* solid = hook->AddComponent<Collider2D>(ColliderShape::Polygon(ClawBuilder::HookOutline(layout, right)));
  solid->SetFriction(layout.hookFriction);
  GameObject* arm = Child(scene, right ? "RightArm" : "LeftArm", hook->transform(), {});
  // The same outline a second time, as a trigger on a child at the hook's own origin: the solid
  // shape holds the prizes, while this one only reports entries through ClawArmController.
  auto* area = arm->AddComponent<Collider2D>(ColliderShape::Polygon(ClawBuilder::HookOutline(layout, right)));
  area->SetTrigger(true);
  arm->AddComponent<ClawArmController>()->parentClawController = &claw;
  DrawHook(scene, layout, hook->transform(), right);
  return hook;
}

}  // namespace

std::vector<Vec2> ClawBuilder::HookOutline(const ClawLayout& layout, bool right) {
  const std::vector<Vec2>& line = layout.hookLine;
  const float half = layout.hookThickness / 2;
  std::vector<Vec2> outer, inner;
  // Each centre point yields two outline points, half a thickness to either side. For the default
  // line's first point the direction is about (-0.65, -0.76) and the normal (0.76, -0.65), so with
  // half = 0.08 the outer point is about (-0.06, 0.05) and the inner one (0.06, -0.05).
  for (size_t i = 0; i < line.size(); ++i) {
    // The side direction at a point: the average of its segments' normals.
    Vec2 dir;
    // An end point has a single neighbour, so just one of these two terms applies there and the
    // cut is square to that segment.
    if (i > 0) dir += (line[i] - line[i - 1]).Normalized();
    if (i + 1 < line.size()) dir += (line[i + 1] - line[i]).Normalized();
    dir = dir.Normalized();
    Vec2 normal{-dir.y, dir.x};
    outer.push_back(line[i] - normal * half);
    inner.push_back(line[i] + normal * half);
  }
  std::vector<Vec2> out(outer.begin(), outer.end());
  // The inner side is appended backwards so the polygon goes down one side and returns up the
  // other; in forward order its edges would cross. Five centre points give ten corners.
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
  // The animator sits below the root, so the sway does not turn the root itself or the bubble hung
  // on it.
  claw->clawAnim = swing->AddComponent<Animator>(engine.Service<AnimatorSystem>().Controller("claw"));

  GameObject* body = Child(scene, "Body", swing->transform(), {});
  body->SetTag(kClawTag);
  // A trigger, so the tap area never blocks or pushes a prize.
  BoxCollider(*body, {0, 0.2f}, layout.tapSize, true);
  claw->tfBody = body;
  // The cable it hangs from runs up out of sight; then the body, over the holder.
  Art(scene, "ui/white", body->transform(), {0, 10.8f}, {0.1f / 0.08f, 20.0f / 0.08f}, 0, kBodyOrder - 1,
      Color::FromHex("#8795A3"));
  Art(scene, "machine/claw_body", body->transform(), layout.bodyArtCenter, {layout.bodyArtScale, layout.bodyArtScale},
      0, kBodyOrder);
  claw->tfCheckPoint = Child(scene, "CheckPoint", body->transform(), layout.checkPointOffset);
  claw->characterPlaceHolder = Child(scene, "CharacterPlaceHolder", body->transform(), layout.characterOffset);

  GameObject* holder = Child(scene, "Holder", body->transform(), layout.holderOffset);
  // This scale also applies to everything under the holder. At 1.4 the palm's width of 1.1 becomes
  // 1.54 and a hook's thickness of 0.16 becomes 0.224, so holder-frame numbers in ClawLayout are
  // not final sizes.
  holder->transform().SetLocalScale({layout.holderScale, layout.holderScale, 1});
  holder->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  BoxCollider(*holder, layout.palmCenter, layout.palmSize, false)->SetFriction(layout.hookFriction);
  Art(scene, "machine/claw_holder", holder->transform(), layout.palmCenter,
      {layout.holderArtWidth / 2.2f, layout.palmSize.y * 2 / 0.64f}, 0, kBodyOrder + 2);
  // Kept apart from the palm because the palm must be solid while this area only registers what is
  // inside. Its events are handled by the ClawHolderController on the holder.
  GameObject* area = Child(scene, "HolderArea", holder->transform(), {});
  BoxCollider(*area, layout.areaCenter, layout.areaSize, true);
  holder->AddComponent<ClawHolderController>()->parentClawController = claw;
  claw->tfHolder = holder;

  // Placed under the root rather than the body, so the bubble neither sways nor goes down with the
  // claw.
  GameObject* place = scene.CreateGameObject("BubblePlace", &root->transform());
  place->transform().SetLocalPosition(layout.bubbleOffset);
  std::string error;
  BoxChatController* bubble =
      engine.Service<Layouts>().BuildWith<BoxChatController>(BoxChatController::LAYOUT, &place->transform(), &error);
  if (!bubble) {
    // Without its layout the bubble still keeps its line and fades; it only shows nothing.
    if (!engine.Service<Layouts>().directory().empty()) Log::Error("layout {}: {}", BoxChatController::LAYOUT, error);
    bubble = scene.CreateGameObject("BoxChat", &place->transform())->AddComponent<BoxChatController>();
  }
  claw->boxChatController = bubble;

  // Both hooks hang on the holder and therefore share its scale and its vertical travel.
  claw->tfLeftHook = BuildHook(scene, layout, holder->transform(), false, *claw);
  claw->tfRightHook = BuildHook(scene, layout, holder->transform(), true, *claw);
  return claw;
}

}  // namespace fz
