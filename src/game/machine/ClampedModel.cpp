/*
 * Runs the shared behaviour of a prize: finding its physics parts, the timed tapped state and the
 * timed collider pause. Each of the two timers has its own routine handle, so restarting one
 * leaves the other alone. Subclasses supply the looks by overriding the state methods.
 */
#include "game/machine/ClampedModel.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/SoundCollection.h"
#include "game/machine/MachineCatalog.h"

namespace fz {

namespace {
// Kinds without a sound of their own here, such as the carrot, fall through to the egg's tap
// sound.
const std::string& TapSound(ModelType kind) {
  const SoundCollection& s = MachineCatalog::sounds();
  if (kind == ModelType::MCoin) return s.receiveCoin;
  if (kind == ModelType::MGem) return s.receiveGem;
  if (IsStoneModel(kind)) return s.receiveStone;
  return s.tapOnEgg;
}
}  // namespace

void ClampedModel::Awake() { CacheParts(); }

void ClampedModel::OnEnable() { ChangeToStateNormal(); }

void ClampedModel::CacheParts() {
  Rigid2D = gameObject().GetComponent<Rigidbody2D>();
  // A collider that was already assigned is kept; only the body is looked up again on each call.
  if (!collider2D) collider2D = gameObject().GetComponent<Collider2D>();
}

void ClampedModel::Reset(bool isActive) {
  gameObject().SetActive(isActive);
  CacheParts();
  if (collider2D) collider2D->SetEnabled(true);
}

void ClampedModel::ChangeToStateTaped() {
  engine().Service<SoundManager>().Play(TapSound(modelType));
  tappedRoutine_.Stop();
  tappedRoutine_ = StartRoutine(C_BackToNormal());
}

Routine ClampedModel::C_BackToNormal() {
  co_await Wait(TAPPED_TIME);
  ChangeToStateNormal();
}

void ClampedModel::DisableAndEnableCollider() {
  // Without this stop, a second pause started 0.3 s into the first would end at 0.5 s, when the
  // older routine turns the collider on, instead of at 0.8 s.
  pauseRoutine_.Stop();
  pauseRoutine_ = StartRoutine(C_ColliderPause());
}

Routine ClampedModel::C_ColliderPause() {
  if (collider2D) collider2D->SetEnabled(false);
  co_await Wait(COLLIDER_PAUSE);
  if (collider2D) collider2D->SetEnabled(true);
}

void ClampedModel::SetSimulatePhysic(bool isSimulated) {
  if (Rigid2D) Rigid2D->SetSimulated(isSimulated);
}

}  // namespace fz
