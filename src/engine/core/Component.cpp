/*
 * Gives behaviours their way to the engine, clock and transform, each reached through gameObject_.
 * That pointer is still null in a constructor, so such calls belong in Awake or later.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fz {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }
const Time& Component::time() const { return gameObject_->engine().time(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again must not repeat OnEnable or OnDisable.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  engine().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && !destroyed_ && gameObject_->activeInHierarchy();
}

// The returned handle is empty when refused, so callers need not expect a running routine.
RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || destroyed_) {
    Log::Warning("routine not started: '{}' is inactive", gameObject_->name());
    return {};
  }
  return engine().routines().Start(std::move(routine), this, tracker());
}

void Component::StopRoutine(RoutineHandle& handle) {
  // A handle to another component's routine is left running.
  if (handle.owner() == this) handle.Stop();
}

void Component::StopAllRoutines() { engine().routines().StopAllFor(this); }

}  // namespace fz
