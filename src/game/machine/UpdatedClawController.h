#pragma once
// The claw of the machine. At rest it follows the player's horizontal drag (one world unit
// per world unit, clamped to BOUND_LEFT..BOUND_RIGHT), or the arrow keys held (KEY_SPEED),
// and bounces off the sides; Anchor
// starts the descent with the hooks opening; the first prize in the holder's area (or the
// machine's bottom) posts TriggerClaw, answered by the play logic with Clamp; the hooks
// close, the claw decides which prizes it keeps (DropItemIfCountOver1: one, two or three,
// at most one egg; the rest fall out at height DROP_HEIGHT) and rises to the dead line,
// posting StartClawDrag and FinishClawDrag. It pays nothing itself: the play logic drives
// UpdateInGame (every frame while the claw may move) and FixedUpdateInGame (every physics
// step), pays what ClampedModelList holds on arrival, and calls Reset.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/core/DataMessage.h"
#include "game/core/Message.h"
#include "game/data/BoostType.h"
#include "game/machine/ClawMoveDirection.h"
#include "game/machine/ClawMovementState.h"

namespace fz {

class Animator;
class BoxChatController;
class ClampedModel;
class Collider2D;
class Rigidbody2D;
struct Collision2D;

class UpdatedClawController : public Component {
 public:
  static constexpr float BOUND_LEFT = -5.0f;
  static constexpr float BOUND_RIGHT = 5.0f;
  static constexpr float BOUNCE_DISTANCE = 0.75f;  // world units
  static constexpr float BOUNCE_TIME = 0.6f;       // seconds
  static constexpr float CONTACT_DELAY = 0.2f;     // seconds from first contact to TriggerClaw
  static constexpr float CONTACT_DELAY_SPEED = 0.06666667f;  // the same with the Speed boost
  static constexpr float OPEN_TIME = 1.0f;
  static constexpr float CLAMP_TIME = 1.0f;
  static constexpr float CLAMP_TIME_SPEED = 0.5f;
  static constexpr float DROP_HEIGHT = 2.0f;       // world height of the holder for drops
  static constexpr float CAT_SOUND_GAP = 3.0f;     // seconds between cat sounds
  static constexpr float KEY_SPEED = 6.0f;         // world units per second with an arrow key held
  static constexpr float ANIM_SETTLE_TIME = 0.5f;  // the idle sway returning to upright
  static constexpr const char* IDLE_STATE = "TweenClaw_Start";
  // Hook poses in the holder's frame: opened for the descent, closed on a prize.
  static constexpr Vec3 LEFT_OPEN_POSITION{-0.8f, -0.1f, 0};
  static constexpr float LEFT_OPEN_ROTATION = -40;
  static constexpr Vec3 LEFT_CLOSED_POSITION{-0.4f, -0.15f, 0};
  static constexpr float LEFT_CLOSED_ROTATION = 15;

  UpdatedClawController();
  ~UpdatedClawController() override;

  // Scene parts, wired by the scene builder.
  Handle<GameObject> tfBody;
  Handle<GameObject> tfHolder;
  Handle<GameObject> tfLeftHook;
  Handle<GameObject> tfRightHook;
  Handle<GameObject> tfCheckPoint;
  Handle<GameObject> characterPlaceHolder;
  Handle<Animator> clawAnim;
  Handle<BoxChatController> boxChatController;

  // The three message objects, posted again and again.
  std::shared_ptr<Message> msgClawTriggered;
  std::shared_ptr<DataMessage<bool>> dmsgStartClawDraging;
  std::shared_ptr<DataMessage<bool>> dmsgFinishClawDraging;

  // Prizes inside the holder's area in order of entry; after the keep decision, the kept.
  std::vector<Handle<ClampedModel>> clampedModelList;
  // The eggs the claw held when it started to rise.
  std::vector<Handle<ClampedModel>> ClampedEggList;
  ClawMovementState CurrentMovementState = ClawMovementState::NonVertical;
  bool DoMove = false;
  bool isClamped = false;
  float deadLineY = 0;
  float lastAnchorSpeed = 0;
  float lastDragSpeed = 0;
  Vec2 currVeloc;
  Vec2 goalVeloc;
  float step = 20;  // units per second squared
  bool canHorizontalMove = true;
  bool isBouncing = false;
  bool isMoving = false;
  Vec3 lastWorldPosition;
  bool isCatCharacter = false;
  double lastPlaySoundTime = 0;
  bool didPlayClampSound = false;
  bool isDroppingItem = false;
  Sequence seqClawOpeningEffect;
  Sequence seqClawClampingEffect;
  Handle<Rigidbody2D> rigidHolder;
  Handle<Rigidbody2D> rigidLeftHook;
  Handle<Rigidbody2D> rigidRightHook;
  ClawMoveDirection lastDirection = ClawMoveDirection::Undirected;
  // Which boosts are in force; the player's boost timers unless a test says otherwise.
  std::function<bool(BoostType)> isBoostActive;

  // step = instantVeloc; fetches the bodies of the holder and the hooks.
  void Init(float instantVeloc = 20.0f);
  // Simulation of the holder and the hooks on or off; back on, they jump to the claw.
  void SetSimulatePhysics(bool doSimulate);
  // At rest for a new turn, with the check point on deadlineY (world height).
  void Reset(float deadlineY);
  // The idle sway plays again.
  void ResetAnim();
  // The physics-step motion heads for direction x speed from now on.
  void Move(ClawMoveDirection direction, float speed, bool strongDrag = false);
  // Starts the descent; deadLineY is where the rise will stop.
  void Anchor(float anchorSpeed, float deadLineY);
  // Stops and closes the hooks; the rise at dragSpeed follows clawDelayTime after.
  void Clamp(float dragSpeed, float clawDelayTime);
  // The per-frame step of the descent and the rise.
  void UpdateInGame(float dt);
  // The per-physics-step motion of the body.
  void FixedUpdateInGame(float fixedDt);
  // The next velocity: along the goal's direction by maxDelta, or the goal once within it.
  static Vec2 Approach(Vec2 currVeloc, Vec2 goalVeloc, float maxDelta);

  // Contacts, reached through the relay components.
  void OnArmTriggerEnter2D(Collider2D& other);
  void OnClawHolderTriggerEnter2D(Collider2D& collision);
  void OnClawHolderTriggerExit2D(Collider2D& collision);
  void OnClawHolderCollisionEnter2D(const Collision2D&) {}

  // The keep decision and its drops; isDroppingItem until it is over.
  Routine DropItemIfCountOver1();

  const std::vector<Handle<ClampedModel>>& ClampedModelList() const { return clampedModelList; }
  GameObject* GetTransformBody() const { return tfBody.get(); }

  void Update() override;

 private:
  bool Boost(BoostType type) const;
  void Say(const std::string& text);
  void PlaySound(const std::string& item);
  Routine C_TriggerAfter(float delay, std::string otherName);
  Routine C_AfterClamped(float dragSpeed, float clawDelayTime);
  void FollowDrag();
  void PlayCatSound(bool moved);
  static ClampedModel* ModelOf(Collider2D& c);
  bool Holds(const std::vector<Handle<ClampedModel>>& list, const ClampedModel* m) const;
  void Forget(std::vector<Handle<ClampedModel>>& list, const ClampedModel* m);

  void EndDecision();
  // Height of the check point above the claw's origin, world units.
  float CheckPointHeight() const;

  Vec3 bodyRestLocal_;  // the body's local position at rest, taken by Init
  bool didFinishDrag_ = false;  // FinishClawDrag posted for this grab
  int decisionsRunning_ = 0;
  // Prizes the keep decision dropped that still lie in the holder's area.
  std::vector<Handle<ClampedModel>> droppedInHolder_;
};

}  // namespace fz
