#pragma once
// A prize in the claw machine: names its kind and owns the small behaviour of a prize
// itself. A tap shows its tapped state for a while (a sound by kind, back to normal after
// TAPPED_TIME); the claw's keep decision makes a dropped prize fall out of the hooks with a
// collider pause (the collider off for COLLIDER_PAUSE, so it passes through everything).
// Prize objects live in their template's pool and are readied with Reset when taken.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/data/ModelType.h"

namespace fz {

class Collider2D;
class Rigidbody2D;

class ClampedModel : public Component {
 public:
  static constexpr float TAPPED_TIME = 1.5f;     // seconds of game time
  static constexpr float COLLIDER_PAUSE = 0.5f;  // seconds of game time

  ClampedModel() = default;
  explicit ClampedModel(ModelType type) : modelType(type) {}
  // A prize built as a copy of another takes its kind.
  explicit ClampedModel(const ClampedModel& other) : Component(), modelType(other.modelType) {}

  ModelType modelType = ModelType::MEgg;
  Handle<Rigidbody2D> Rigid2D;       // cached by Reset
  Handle<Collider2D> collider2D;
  // The effect shown where the prize is won; taken from a pool by the payout.
  std::shared_ptr<const Prefab> effectUnlockPrefab;

  // Activates or deactivates the prize object, caches its body and makes sure its collider
  // is on (a pause cut short by a trip to the pool must not leave it off).
  virtual void Reset(bool isActive);
  // The look of an untouched prize; runs whenever the object becomes active.
  virtual void ChangeToStateNormal() {}
  // A tap: the kind's sound, then back to normal after TAPPED_TIME (a new tap starts again).
  virtual void ChangeToStateTaped();

  bool isEgg() const { return IsEggModel(modelType); }
  // Collider off for COLLIDER_PAUSE, then on again.
  void DisableAndEnableCollider();
  void SetSimulatePhysic(bool isSimulated);
  // True while the collider pause runs.
  bool colliderPaused() const { return pauseRoutine_.running(); }

  void Awake() override;
  void OnEnable() override;

 private:
  Routine C_BackToNormal();
  Routine C_ColliderPause();
  void CacheParts();

  RoutineHandle tappedRoutine_;
  RoutineHandle pauseRoutine_;
};

}  // namespace fz
