/*
 * Builds a creature from sprites and a pick box, and walks it about a ground area. NewWalk draws a
 * random target in the ground's bounding rectangle, Update moves along the line to it as step goes
 * from 0 to 1, and a refused step or an arrival leads to the next draw. A separate JumpRoutine
 * halts the walk through isJumping. Pause holds the creature, and Resume glides it back to ground
 * height if needed before it walks on. StartMove must come first, as it supplies the ground.
 */
#include "game/menu/FuzzletController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/data/FuzzletData.h"
#include "game/data/FuzzletInfo.h"

namespace fz {

namespace {
// The picture's size and where it stands over the walker's feet (world units).
constexpr float kIconScale = 0.44f;
constexpr float kIconLift = 0.6f;
constexpr Vec2 kPickBox{1.8f, 1.9f};
constexpr int kOrder = 10, kHeldOrder = 12;

// Walk targets count as reached within float noise: a difference below a millionth of the
// larger magnitude, or below eight of the smallest floats.
bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  // The small floor makes two zeros equal: with the relative part alone the test would be 0 < 0.
  return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}
}  // namespace

FuzzletController* FuzzletController::Create(Engine& engine, const std::string& name, Transform* parent) {
  GameObject* obj = engine.CreateGameObject(name, parent);
  obj->SetTag(kTag);
  auto* pick = obj->AddComponent<Collider2D>(ColliderShape::Box(kPickBox));
  // With a height of 1.9 the box reaches from 0.1 below the feet to 1.8 above them.
  pick->SetOffset({0, kPickBox.y / 2 - 0.1f});
  pick->SetTrigger(true);

  GameObject* shadow = engine.CreateGameObject("shadow", &obj->transform());
  shadow->transform().SetLocalScale({2.1f, 0.6f, 1});
  auto* shade = shadow->AddComponent<SpriteRenderer>("ui/round");
  shade->SetColor(Color::FromBytes(0x2B, 0x8A, 0x3E, 0x50));
  shade->SetSortingOrder(kOrder - 1);

  GameObject* picture = engine.CreateGameObject("icon", &obj->transform());
  picture->transform().SetLocalPosition({0, kIconLift, 0});
  picture->transform().SetLocalScale({kIconScale, kIconScale, 1});
  auto* art = picture->AddComponent<SpriteRenderer>("fuzzlet/1");
  art->SetSortingOrder(kOrder);

  auto* walker = obj->AddComponent<FuzzletController>();
  walker->icon = art;
  walker->shadow = shade;
  return walker;
}

void FuzzletController::Awake() {
  startPoint = transform().position();
  if (!anim) anim = gameObject().GetComponent<Animator>();
  if (!anim) anim = gameObject().AddComponent<Animator>(engine().Service<AnimatorSystem>().Controller(kMachine));
}

bool FuzzletController::SetData(const FuzzletData& data) {
  const FuzzletInfo* info = data.info();
  if (!info) return false;
  if (icon) icon->SetSprite(info->icon);
  return true;
}

void FuzzletController::StartMove(Collider2D& area) {
  movementArea = &area;
  movementBound = area.bounds();
  moveSpeed = kWalkShareOfWidth;
  DoRun = true;
  NewWalk();
  // Ends an earlier jump loop, so that a second StartMove does not leave two running.
  StopAllRoutines();
  jumping_ = StartRoutine(JumpRoutine());
}

void FuzzletController::NewWalk() {
  step = 0;
  const Vec3 p = transform().position();
  prevPos = {p.x, p.y};
  const Rect& b = movementBound;
  Random& random = engine().random();
  // The target may lie in the rectangle yet off the ground's real shape; TryMoveToPosition finds
  // that out on the way.
  lastPos = {random.Range(b.x, b.x + b.w), random.Range(b.y, b.y + b.h)};
  if (icon && lastPos.x != prevPos.x) icon->SetFlipX(lastPos.x < prevPos.x);
  const float distance = (lastPos - prevPos).Length();
  // Dividing by the distance keeps the pace in world units equal for near and far targets: with a
  // share of 0.1, a width of 10 and a distance of 5, step grows by 0.2 a second and the walk takes
  // 5 seconds.
  const float speed = distance > 0 ? kWalkShareOfWidth * b.w / distance : 0;
  if (!(speed > 0) || !std::isfinite(speed)) {
    // Nowhere to go (the same point, or a ground with no width): the next frame draws again.
    moveSpeed = 0;
    step = 2;
    return;
  }
  moveSpeed = speed;
}

void FuzzletController::Update() {
  if (!DoRun || isJumping) return;
  if (step > 1) {
    NewWalk();
  } else {
    step += time().deltaTime() * moveSpeed;
    const float t = std::clamp(step, 0.0f, 1.0f);
    const Vec2 to = prevPos + (lastPos - prevPos) * t;
    if (!TryMoveToPosition(to.x, to.y)) NewWalk();
  }
  Vec3 p = transform().position();
  // TryMoveToPosition sets z to 0, so the depth is worked out from the height here, after the
  // move.
  transform().SetPosition({p.x, p.y, p.y * kDepthPerUnit});
}

void FuzzletController::LateUpdate() {
  if (!shadow) return;
  const Vec3 p = transform().position();
  const bool onGround = movementArea && movementArea->OverlapPoint({p.x, p.y});
  if (shadow->enabled() != onGround) shadow->SetEnabled(onGround);
}

bool FuzzletController::TryMoveToPosition(float x, float y) {
  const Rect& b = movementBound;
  const bool onGround = movementArea && movementArea->OverlapPoint({x, y});
  // Off the ground a step still counts while it is above centreY() and strictly between the side
  // edges; with neither, the creature stays where it was.
  const bool inTheAir = y > centreY() && x > b.x && x < b.x + b.w;
  if (!onGround && !inTheAir) return false;
  transform().SetPosition({x, y, 0});
  return true;
}

void FuzzletController::PlayHeld(bool held) {
  if (anim) anim->SetBool("isTaped", held);
  if (icon) icon->SetSortingOrder(held ? kHeldOrder : kOrder);
}

void FuzzletController::Pause() {
  isPaused = true;
  PlayHeld(true);
  DoRun = false;
  // A hop in the hand would look like a walk: held creatures do not jump.
  isJumping = false;
  // A glide left running would pull the creature out of the hand.
  if (isMovingBackToIsland) {
    glide_.Kill();
    isMovingBackToIsland = false;
  }
}

void FuzzletController::Resume() {
  const Vec3 p = transform().position();
  const bool onGround = movementArea && movementArea->OverlapPoint({p.x, p.y});
  // The height test ends the cycle: the glide's end calls Resume again, and a creature at
  // centreY() but beside the ground would otherwise glide for ever. isPaused stays set on the way,
  // so no hop starts.
  if (!onGround && !Approximately(p.y, centreY())) {
    isMovingBackToIsland = true;
    const float y = centreY();
    Handle<FuzzletController> self(this);
    glide_ = engine()
                 .Service<TweenManager>()
                 .Move(transform(), {p.x, y, y * kDepthPerUnit}, kReturnSeconds)
                 .OnComplete([self] {
                   if (!self) return;
                   self->isMovingBackToIsland = false;
                   self->Resume();
                 });
    PlayHeld(false);
    return;
  }
  DoRun = true;
  NewWalk();
  isPaused = false;
  PlayHeld(false);
}

void FuzzletController::Reset() {
  step = 0;
  transform().SetPosition(startPoint);
}

void FuzzletController::OnDisable() {
  glide_.Kill();
  isMovingBackToIsland = false;
  isJumping = false;
}

Routine FuzzletController::JumpRoutine() {
  for (;;) {
    co_await Wait(static_cast<float>(engine().random().Range(kJumpWaitMin, kJumpWaitMax + 1)));
    // Held or gliding creatures skip this hop and wait a new interval.
    if (isPaused) continue;
    isJumping = true;
    if (anim) anim->Play("Jump");
    co_await Wait(kJumpSeconds);
    // Taken up meanwhile, the hand's pose stays.
    if (!isJumping) continue;
    isJumping = false;
    if (anim) anim->Play("Idle");
  }
}

}  // namespace fz
