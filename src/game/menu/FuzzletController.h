#pragma once
// One of the player's creatures walking about the menu's island. It walks from point to
// point of the ground's bounding box at a tenth of the island's width per second, takes
// only steps the ground allows (above the ground's centre line anything between its left
// and right edges, so a creature can be held up in the air), hops every two or three
// seconds while it is not held, and, let go outside the ground above the centre line, glides
// straight back to the centre line in a second before it walks on. Lower creatures are
// drawn in front (depth = y / 10). Its collider carries the tag "Pet", which the menu's
// manager looks for under the pointer.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace fz {

class Animator;
class Collider2D;
class FuzzletData;
class SpriteRenderer;
class Transform;

class FuzzletController : public Component {
 public:
  static constexpr const char* kTag = "Pet";
  // The state machine of the walker's picture (assets/anim/menu_walker.json): "Idle",
  // "Jump" and, while "isTaped" is on, "Held".
  static constexpr const char* kMachine = "menu_walker";
  static constexpr float kWalkShareOfWidth = 0.1f;  // per second
  static constexpr float kReturnSeconds = 1.0f;
  static constexpr float kJumpSeconds = 2.0f;
  static constexpr int kJumpWaitMin = 2, kJumpWaitMax = 3;  // whole seconds, both drawn
  static constexpr float kDepthPerUnit = 0.1f;

  // A walker as the menu shows it, under parent: the picture "icon" (its feet at the
  // walker's position), a shadow, the picking box and the animator.
  static FuzzletController* Create(Engine& engine, const std::string& name, Transform* parent);

  SpriteRenderer* icon = nullptr;   // mirrored while walking left
  SpriteRenderer* shadow = nullptr; // drawn only while it stands on the ground
  Handle<Collider2D> movementArea;  // the ground
  Rect movementBound;               // the ground's bounding box at StartMove
  Vec3 startPoint;                  // where it stood when made
  Animator* anim = nullptr;
  bool DoRun = false;
  bool isMovingBackToIsland = false;
  float step = 0;       // progress along the walk, 0 to past 1
  float moveSpeed = 0;  // progress per second
  Vec2 prevPos, lastPos;
  bool isJumping = false;
  bool isPaused = false;  // held by the player

  // Shows the creature's catalog picture; false (nothing changed) when its form is not in
  // the catalog.
  bool SetData(const FuzzletData& data);
  void StartMove(Collider2D& area);
  // Held: walking and any glide stop, the picture shows it is held.
  void Pause();
  // Let go: glides back to the centre line first when it is off the ground there, else
  // walks on at once.
  void Resume();
  // Moves there when the ground allows it (see above); false leaves it where it is.
  bool TryMoveToPosition(float x, float y);
  // Back to where it was made, at the start of a walk.
  void Reset();
  float centreY() const { return movementBound.y + movementBound.h / 2; }

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void NewWalk();
  void PlayHeld(bool held);
  Routine JumpRoutine();
  RoutineHandle jumping_;
  TweenHandle glide_;
};

}  // namespace fz
