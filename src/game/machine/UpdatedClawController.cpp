/*
 * Runs one grab of the claw as a chain of states: NonVertical while the player steers, Anchor for
 * the descent, Clamping while the hooks close, Drag for the rise, and back through Reset. Anchor
 * and Clamp are called from outside, a contact or the bottom posts msgClawTriggered, and the end
 * of the closing sets Drag. UpdateInGame picks the target velocity from the state and
 * FixedUpdateInGame moves the body towards it, while Update slides the root sideways. Init has to
 * come first, since Reset puts the body back where Init found it.
 */
#include "game/machine/UpdatedClawController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenManager.h"
#include "game/core/MessageBus.h"
#include "game/data/CMPlayScreenConfiguration.h"
#include "game/data/SoundCollection.h"
#include "game/ui/BoxChatController.h"
#include "game/machine/ClampedModel.h"
#include "game/machine/KeepDecision.h"
#include "game/machine/MachineCatalog.h"
#include "game/machine/MachinePlayerData.h"
#include "game/machine/PlayPointer.h"

namespace fz {

namespace {
constexpr const char* kBoxTag = "Box";
constexpr const char* kBottomName = "BotBox";
constexpr const char* kPrizeTag = "Egg";

Vec3 Mirrored(Vec3 p) { return {-p.x, p.y, p.z}; }
}  // namespace

UpdatedClawController::UpdatedClawController()
    : msgClawTriggered(std::make_shared<Message>(MessageType::TriggerClaw)),
      dmsgStartClawDraging(std::make_shared<DataMessage<bool>>(MessageType::StartClawDrag, false)),
      dmsgFinishClawDraging(std::make_shared<DataMessage<bool>>(MessageType::FinishClawDrag, false)),
      isBoostActive(&MachinePlayerData::IsBoostActive) {}

UpdatedClawController::~UpdatedClawController() = default;

// An empty isBoostActive counts as no boost.
bool UpdatedClawController::Boost(BoostType type) const { return isBoostActive && isBoostActive(type); }

void UpdatedClawController::Say(const std::string& text) {
  if (boxChatController) boxChatController->Show(text);
}

void UpdatedClawController::PlaySound(const std::string& item) { engine().Service<SoundManager>().Play(item); }

void UpdatedClawController::Init(float instantVeloc) {
  step = instantVeloc;
  ClampedEggList.clear();
  // Reset returns the body here, so Init must run while the body stands at its rest place.
  if (tfBody) bodyRestLocal_ = tfBody->transform().localPosition();
  rigidHolder = tfHolder ? tfHolder->GetComponent<Rigidbody2D>() : nullptr;
  rigidLeftHook = tfLeftHook ? tfLeftHook->GetComponent<Rigidbody2D>() : nullptr;
  rigidRightHook = tfRightHook ? tfRightHook->GetComponent<Rigidbody2D>() : nullptr;
}

void UpdatedClawController::SetSimulatePhysics(bool doSimulate) {
  for (const Handle<Rigidbody2D>& body : {rigidHolder, rigidLeftHook, rigidRightHook}) {
    if (!body) continue;
    bool was = body->simulated();
    body->SetSimulated(doSimulate);
    // The claw may have been dragged meanwhile: jump there rather than sweep the prizes.
    if (doSimulate && !was) body->SnapToTransform();
  }
}

void UpdatedClawController::Reset(float deadlineY) {
  // The rise stops a physics step past the dead line; keeping that overshoot in the body
  // would lower the claw a little with every grab, so the body goes back to its rest place.
  if (tfBody) tfBody->transform().SetLocalPosition(bodyRestLocal_);
  if (tfCheckPoint) {
    Vec3 p = transform().position();
    p.x = std::clamp(p.x, BOUND_LEFT, BOUND_RIGHT);
    // The root is set so that the check point lands on the dead line: with the point 1.5 above the
    // root and a dead line of 4, the root goes to 2.5.
    p.y = deadlineY - CheckPointHeight();
    transform().SetPosition(p);
  }
  clampedModelList.clear();
  ClampedEggList.clear();
  droppedInHolder_.clear();
  decisionsRunning_ = 0;
  isClamped = false;
  didFinishDrag_ = false;
  CurrentMovementState = ClawMovementState::NonVertical;
  lastAnchorSpeed = 0;
  DoMove = false;
  canHorizontalMove = true;
  if (tfHolder && tfBody) tfHolder->transform().SetParent(&tfBody->transform(), true);
  // The holder's frozen axis changes with the phase: Y at rest, X from Anchor on, everything once
  // the rise has arrived.
  if (rigidHolder) rigidHolder->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
  currVeloc = {};
  goalVeloc = {};
  lastDirection = ClawMoveDirection::Undirected;
  // Reset places the claw: its bodies jump there instead of sweeping through the prizes.
  for (const Handle<Rigidbody2D>& body : {rigidHolder, rigidLeftHook, rigidRightHook})
    if (body) body->SnapToTransform();
}

// The idle sway turns the claw about its own origin and may be under way when the claw is
// reset: the height is taken with the sway upright, so every rest pose is the same.
float UpdatedClawController::CheckPointHeight() const {
  const Transform& root = transform();
  const Transform& point = tfCheckPoint->transform();
  if (!clawAnim || !clawAnim->transform().IsChildOf(&root) || !point.IsChildOf(&clawAnim->transform()))
    return point.position().y - root.position().y;
  const Transform& swing = clawAnim->transform();
  // Going into the swing's own space takes its present turn out. The loop then climbs to the root
  // with positions and scales but no rotations: a point at -2 in a swing placed at 0.5 with scale
  // 1 comes to -1.5, whatever the sway's angle.
  Vec3 inSwing = swing.InverseTransformPoint(point.position());
  for (const Transform* t = &swing; t != &root; t = t->parent())
    inSwing = t->localPosition() + Vec3{inSwing.x * t->localScale().x, inSwing.y * t->localScale().y, inSwing.z};
  return inSwing.y * root.lossyScale().y;
}

void UpdatedClawController::ResetAnim() {
  if (!clawAnim) return;
  clawAnim->SetEnabled(true);
  clawAnim->Play(IDLE_STATE);
}

void UpdatedClawController::Move(ClawMoveDirection direction, float speed, bool /*strongDrag*/) {
  DoMove = true;
  goalVeloc = DirectionVector(direction) * speed;
  // canHorizontalMove also decides whether FollowDrag lets the pointer or keys move the claw, so
  // going down or up locks out the player. Undirected leaves that flag as it was and drops the
  // present speed at once.
  switch (direction) {
    case ClawMoveDirection::Left:
    case ClawMoveDirection::Right: canHorizontalMove = true; break;
    case ClawMoveDirection::Down:
    case ClawMoveDirection::Up: canHorizontalMove = false; break;
    case ClawMoveDirection::Undirected: currVeloc = {}; break;
  }
  lastDirection = direction;
}

void UpdatedClawController::Anchor(float anchorSpeed, float deadLine) {
  DoMove = false;
  currVeloc = {};
  if (tfHolder) tfHolder->transform().SetLocalRotation(0);
  deadLineY = deadLine;
  if (rigidHolder) rigidHolder->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
  if (tfHolder) {
    // The hook poses below are given in the holder's frame, so the hooks must hang under it before
    // the tweens start.
    for (const Handle<GameObject>& hook : {tfLeftHook, tfRightHook})
      if (hook) hook->transform().SetParent(&tfHolder->transform(), true);
  }
  auto& tweens = engine().Service<TweenManager>();
  if (clawAnim) {
    // The animator goes off first, or it would fight the tween over the same rotation.
    clawAnim->SetEnabled(false);
    tweens.LocalRotate(clawAnim->transform(), 0, ANIM_SETTLE_TIME);
  }
  didPlayClampSound = false;
  CurrentMovementState = ClawMovementState::Anchor;
  lastAnchorSpeed = anchorSpeed;

  seqClawClampingEffect.Kill();
  seqClawOpeningEffect.Kill();
  if (tfLeftHook && tfRightHook) {
    Transform& l = tfLeftHook->transform();
    Transform& r = tfRightHook->transform();
    // The right hook gets the left one's pose with x and angle negated: (-0.8, -0.1) at -40
    // becomes (0.8, -0.1) at 40.
    seqClawOpeningEffect = tweens.NewSequence();
    seqClawOpeningEffect.Append(tweens.LocalMove(l, LEFT_OPEN_POSITION, OPEN_TIME))
        .Join(tweens.LocalRotate(l, LEFT_OPEN_ROTATION, OPEN_TIME))
        .Join(tweens.LocalMove(r, Mirrored(LEFT_OPEN_POSITION), OPEN_TIME))
        .Join(tweens.LocalRotate(r, -LEFT_OPEN_ROTATION, OPEN_TIME));
  }
  const SoundCollection& sounds = MachineCatalog::sounds();
  PlaySound(engine().random().value() < 0.5f ? sounds.clawDrop1 : sounds.clawDrop2);
}

ClampedModel* UpdatedClawController::ModelOf(Collider2D& c) {
  return c.gameObject().GetComponentInParent<ClampedModel>();
}

bool UpdatedClawController::Holds(const std::vector<Handle<ClampedModel>>& list, const ClampedModel* m) const {
  return std::any_of(list.begin(), list.end(), [m](const Handle<ClampedModel>& h) { return h.get() == m; });
}

void UpdatedClawController::Forget(std::vector<Handle<ClampedModel>>& list, const ClampedModel* m) {
  // Handles of destroyed prizes go out along with m.
  std::erase_if(list, [m](const Handle<ClampedModel>& h) { return !h || h.get() == m; });
}

void UpdatedClawController::OnClawHolderTriggerEnter2D(Collider2D& collision) {
  GameObject& other = collision.gameObject();
  if (!other.CompareTag(kBoxTag)) {
    if (CurrentMovementState == ClawMovementState::Anchor && !isClamped) {
      // The first contact alone starts the delayed trigger; later prizes in the same descent just
      // join the list.
      isClamped = true;
      float delay = Boost(BoostType::Speed) ? CONTACT_DELAY_SPEED : CONTACT_DELAY;
      StartRoutine(C_TriggerAfter(delay, other.name()));
    }
    if (CurrentMovementState == ClawMovementState::Anchor || CurrentMovementState == ClawMovementState::Clamping) {
      ClampedModel* m = ModelOf(collision);
      if (m && !Holds(clampedModelList, m)) clampedModelList.emplace_back(m);
    }
  } else if (other.name() == kBottomName && !canHorizontalMove &&
             CurrentMovementState == ClawMovementState::Anchor) {
    // Only a descent stops at the bottom: the rise starts with the descent's leftover
    // downward speed, and that dip must not close the claw a second time.
    DoMove = false;
    // The bottom triggers at once; a contact delay already under way still sends its own message
    // later.
    MessageBus::Dispatch(msgClawTriggered);
  }
}

// The name comes by value because the caller and the touched object may be gone before the wait
// ends.
Routine UpdatedClawController::C_TriggerAfter(float delay, std::string otherName) {
  co_await Wait(delay);
  Log::Debug("claw trigger with {}", otherName);
  MessageBus::Dispatch(msgClawTriggered);
}

void UpdatedClawController::OnClawHolderTriggerExit2D(Collider2D& collision) {
  if (collision.gameObject().CompareTag(kBoxTag)) return;
  ClampedModel* m = ModelOf(collision);
  if (!m) return;
  // A prize that slips out no longer counts as caught, and the drop step in DropItemIfCountOver1
  // will pass it over.
  Forget(clampedModelList, m);
  Forget(droppedInHolder_, m);
}

void UpdatedClawController::OnArmTriggerEnter2D(Collider2D& other) {
  Input& input = engine().Service<Input>();
  if (CurrentMovementState == ClawMovementState::NonVertical && input.GetPointer()) {
    isBouncing = true;
    Vec3 p = transform().position();
    // The side is judged from world x 0: something touched on the right pushes the claw left, from
    // 4.6 to 3.85. Until the tween ends, isBouncing keeps FollowDrag from moving it as well.
    float to = other.transform().position().x > 0 ? p.x - BOUNCE_DISTANCE : p.x + BOUNCE_DISTANCE;
    to = std::clamp(to, BOUND_LEFT, BOUND_RIGHT);  // a bounce never takes the claw past its bounds
    engine()
        .Service<TweenManager>()
        .MoveX(transform(), to, BOUNCE_TIME)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { isBouncing = false; });
  }
  if (CurrentMovementState == ClawMovementState::Clamping && !didPlayClampSound && other.CompareTag(kPrizeTag)) {
    didPlayClampSound = true;
    PlaySound(MachineCatalog::sounds().clawClose);
  }
}

void UpdatedClawController::Clamp(float dragSpeed, float clawDelayTime) {
  DoMove = false;
  CurrentMovementState = ClawMovementState::Clamping;
  float duration = CLAMP_TIME;
  // Speed halves both parts: with a clawDelayTime of 0.4 the decision comes 0.7 seconds after
  // Clamp instead of 1.4.
  if (Boost(BoostType::Speed)) {
    duration = CLAMP_TIME_SPEED;
    clawDelayTime /= 2;
  }
  seqClawOpeningEffect.Kill();
  if (!tfLeftHook || !tfRightHook) return;
  auto& tweens = engine().Service<TweenManager>();
  Transform& l = tfLeftHook->transform();
  Transform& r = tfRightHook->transform();
  seqClawClampingEffect = tweens.NewSequence();
  seqClawClampingEffect.Append(tweens.LocalMove(l, LEFT_CLOSED_POSITION, duration))
      .Join(tweens.LocalRotate(l, LEFT_CLOSED_ROTATION, duration))
      .Join(tweens.LocalMove(r, Mirrored(LEFT_CLOSED_POSITION), duration))
      .Join(tweens.LocalRotate(r, -LEFT_CLOSED_ROTATION, duration));
  seqClawClampingEffect.SetTarget(*this).OnComplete([this, dragSpeed, clawDelayTime] {
    // The state changes before clawDelayTime has passed, so an UpdateInGame call during the delay
    // already steers upwards.
    CurrentMovementState = ClawMovementState::Drag;
    lastDragSpeed = dragSpeed;
    // Counted here rather than in the routine, so the decision shows as pending during the delay
    // too; EndDecision takes it off again.
    ++decisionsRunning_;
    isDroppingItem = true;
    StartRoutine(C_AfterClamped(dragSpeed, clawDelayTime));
  });
}

Routine UpdatedClawController::C_AfterClamped(float, float clawDelayTime) {
  co_await Wait(clawDelayTime);
  // The eggs are noted before the keep decision, so this list can hold eggs the claw then lets
  // fall.
  for (const Handle<ClampedModel>& m : clampedModelList)
    if (m && m->isEgg()) ClampedEggList.push_back(m);
  dmsgStartClawDraging->SetPayloadData(!ClampedEggList.empty());
  MessageBus::Dispatch(dmsgStartClawDraging);
  StartRoutine(DropItemIfCountOver1());
}

Routine UpdatedClawController::DropItemIfCountOver1() {
  isDroppingItem = true;
  // Dead handles have to go first: the egg test passed to Apply uses them unchecked, and they
  // would count towards the number held.
  std::erase_if(clampedModelList, [](const Handle<ClampedModel>& h) { return !h; });
  bool strength = Boost(BoostType::Strength);
  int keep = KeepDecision::KeepCount(engine().random().value(), strength);
  if (strength && clampedModelList.size() > 1) Say(MachineCatalog::playScreenConfiguration().boxChatConfig.grabManyItem);
  std::vector<Handle<ClampedModel>> dropped = KeepDecision::Apply(
      clampedModelList, keep, engine().random(), [](const Handle<ClampedModel>& m) { return m->isEgg(); });
  if (dropped.empty()) {
    EndDecision();
    co_return;
  }
  Log::Debug("clampedModelList count = {}", clampedModelList.size());
  Log::Debug("droppedItem count = {}", dropped.size());
  // Added to the list, not put in its place, because a second decision may still be waiting with
  // its own prizes.
  droppedInHolder_.insert(droppedInHolder_.end(), dropped.begin(), dropped.end());
  while (!tfHolder || tfHolder->transform().position().y < DROP_HEIGHT) co_await NextFrame{};
  // Only what still hangs in the hooks needs to pass through them; a prize that fell out
  // already lies in the pile, and a pause there would drop it through the floor.
  // The claw lets go: without the rise's upward speed the prize falls clear of the hooks
  // within the pause instead of coasting up with them and landing back inside.
  for (const Handle<ClampedModel>& m : dropped) {
    if (!m || !Holds(droppedInHolder_, m.get())) continue;
    if (m->Rigid2D) m->Rigid2D->SetVelocity({});
    m->DisableAndEnableCollider();
  }
  for (const Handle<ClampedModel>& m : dropped) Forget(droppedInHolder_, m.get());
  EndDecision();
}

// A closing that met the bottom within the contact delay runs twice; the flag stays up
// until both decisions are over, so the payout never starts between them.
void UpdatedClawController::EndDecision() {
  // Reset may have zeroed the count while a routine was waiting, so it must not go below 0. With
  // two running, the first end leaves 1 and the flag up, the second clears it.
  if (decisionsRunning_ > 0) --decisionsRunning_;
  isDroppingItem = decisionsRunning_ > 0;
}

void UpdatedClawController::UpdateInGame(float) {
  if (CurrentMovementState == ClawMovementState::Anchor) {
    Move(ClawMoveDirection::Down, lastAnchorSpeed);
  } else if (CurrentMovementState == ClawMovementState::Drag) {
    Move(ClawMoveDirection::Up, lastDragSpeed);
    if (tfCheckPoint && tfCheckPoint->transform().position().y >= deadLineY) {
      if (rigidHolder) rigidHolder->SetConstraints(RigidbodyConstraints2D::FreezeAll);
      // Move above has just set DoMove, so it has to be cleared after that call; this repeats for
      // as long as the state is Drag.
      DoMove = false;
      // Once per grab: a bus slowed by its budget must not hear of the arrival twice.
      if (!didFinishDrag_) {
        didFinishDrag_ = true;
        MessageBus::Dispatch(dmsgFinishClawDraging);
      }
    }
  }
}

// The step follows the goal's own direction, also through a reversal: from (0, -1) to a goal of
// (0, 5) with maxDelta 0.4 the gap is 6, giving (0, -0.6). Once the gap is no more than 0.4 the
// goal itself comes back, so the last step does not overshoot.
Vec2 UpdatedClawController::Approach(Vec2 curr, Vec2 goal, float maxDelta) {
  Vec2 d = goal.Normalized();
  float gap = (goal - curr).Length();
  return maxDelta < gap ? curr + d * maxDelta : goal;
}

void UpdatedClawController::FixedUpdateInGame(float fixedDt) {
  if (!DoMove || CurrentMovementState == ClawMovementState::NonVertical || !tfBody) return;
  float maxDelta = step * fixedDt;
  // The boost triples the acceleration, not the top speed: at step 20 and a physics step of 0.02
  // the velocity changes by 1.2 rather than 0.4.
  if (Boost(BoostType::Speed)) maxDelta *= 3;
  currVeloc = Approach(currVeloc, goalVeloc, maxDelta);
  Transform& body = tfBody->transform();
  Vec3 p = body.localPosition();
  p.x += currVeloc.x * fixedDt;
  p.y += currVeloc.y * fixedDt;
  p.z = 0;
  if (canHorizontalMove) p.x = std::clamp(p.x, BOUND_LEFT, BOUND_RIGHT);
  body.SetLocalPosition(p);
}

void UpdatedClawController::Update() { FollowDrag(); }

void UpdatedClawController::FollowDrag() {
  Input& input = engine().Service<Input>();
  bool moved = false;
  if (input.GetPointerDown()) {
    // The press just sets the reference point; one over the UI leaves isMoving off, so that drag
    // is ignored.
    lastWorldPosition = PlayPointer::WorldPosition(engine());
    if (!PlayPointer::IsOverUI(engine())) isMoving = true;
  } else if (input.GetPointer()) {
    Vec3 world = PlayPointer::WorldPosition(engine());
    float dx = world.x - lastWorldPosition.x;
    // Kept up to date even while the claw may not move, or the travel made during a bounce would
    // be applied in one jump after it.
    lastWorldPosition = world;
    if (isMoving && !isBouncing && canHorizontalMove) {
      Vec3 p = transform().position();
      float x = std::clamp(p.x + dx, BOUND_LEFT, BOUND_RIGHT);
      moved = x != p.x;
      p.x = x;
      transform().SetPosition(p);
    }
  } else {
    isMoving = false;
  }
  int keys = (input.GetKey(Key::Right) ? 1 : 0) - (input.GetKey(Key::Left) ? 1 : 0);
  if (keys != 0 && !isMoving && !isBouncing && canHorizontalMove &&
      CurrentMovementState == ClawMovementState::NonVertical) {
    Vec3 p = transform().position();
    float x = std::clamp(p.x + keys * KEY_SPEED * time().deltaTime(), BOUND_LEFT, BOUND_RIGHT);
    moved = x != p.x;
    p.x = x;
    transform().SetPosition(p);
  }
  PlayCatSound(moved);
}

void UpdatedClawController::PlayCatSound(bool moved) {
  if (!isCatCharacter) return;
  double now = time().time();
  // Moved or idle is judged at the frame the sound is due; exactly 3 seconds is still too early.
  if (now - lastPlaySoundTime <= CAT_SOUND_GAP) return;
  const SoundCollection& sounds = MachineCatalog::sounds();
  PlaySound(moved ? sounds.characterCatMove : sounds.characterCatIdle);
  lastPlaySoundTime = now;
}

}  // namespace fz
