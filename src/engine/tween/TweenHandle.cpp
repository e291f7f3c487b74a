/*
 * Gives access to a pooled tween record through a pointer paired with the serial the record had
 * when the handle was made. Setters and queries look the record up again through Get on each call,
 * and do nothing or return false or 0 once it has ended. Kill alone is passed on to the manager,
 * which has to retire the record.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace fz {

TweenHandle::TweenHandle(Tween* t, std::shared_ptr<ObjectTracker> managerAlive)
    : tween_(t), serial_(t ? t->serial : 0), managerAlive_(std::move(managerAlive)) {}

// The tracker is tested first because the manager owns the records: after it is gone, even reading
// serial would touch freed memory. A handle made at serial 3 reads as ended once the record is
// taken again at 4.
Tween* TweenHandle::Get() const {
  if (!tween_ || !managerAlive_ || !managerAlive_->alive) return nullptr;
  if (tween_->serial != serial_ || !tween_->inUse || tween_->killed) return nullptr;
  return tween_;
}

bool TweenHandle::IsActive() const { return Get() != nullptr; }

bool TweenHandle::IsPlaying() const {
  Tween* t = Get();
  return t && !t->paused;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* t = Get()) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* t = Get()) t->delay = seconds < 0 ? 0 : seconds;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (Tween* t = Get()) {
    t->loops = loops < 0 ? -1 : loops;
    t->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (Tween* t = Get()) t->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (Tween* t = Get()) t->relative = relative;
  return *this;
}

// hasFrom marks the start as given, since 0 is itself a valid start. A float fills x alone, so the
// overload has to suit the tween's kind.
TweenHandle& TweenHandle::From(float value) {
  if (Tween* t = Get()) {
    t->from = TweenValue::Of(value);
    t->hasFrom = true;
  }
  return *this;
}

TweenHandle& TweenHandle::From(Vec2 value) {
  if (Tween* t = Get()) {
    t->from = TweenValue::Of(value);
    t->hasFrom = true;
  }
  return *this;
}

TweenHandle& TweenHandle::From(Vec3 value) {
  if (Tween* t = Get()) {
    t->from = TweenValue::Of(value);
    t->hasFrom = true;
  }
  return *this;
}

TweenHandle& TweenHandle::From(Color value) {
  if (Tween* t = Get()) {
    t->from = TweenValue::Of(value);
    t->hasFrom = true;
  }
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object& target) { return SetTarget(&target, target.tracker()); }

TweenHandle& TweenHandle::SetTarget(const void* id, std::shared_ptr<ObjectTracker> alive) {
  if (Tween* t = Get()) {
    t->target = id;
    t->alive = std::move(alive);
  }
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
  if (Tween* t = Get()) t->onStart = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  if (Tween* t = Get()) t->onUpdate = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (Tween* t = Get()) t->onComplete = std::move(fn);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (Tween* t = Get()) t->manager->KillTween(*t, complete);
}

void TweenHandle::Pause() {
  if (Tween* t = Get()) t->paused = true;
}

void TweenHandle::Play() {
  if (Tween* t = Get()) t->paused = false;
}

float TweenHandle::Duration() const {
  Tween* t = Get();
  if (!t) return 0;
  // A delay of 0.5, a duration of 2 and 3 loops give 6.5; endless loops give 2.5.
  return t->delay + t->duration * static_cast<float>(t->loops < 0 ? 1 : t->loops);
}

float TweenHandle::Elapsed() const {
  Tween* t = Get();
  // Update does not advance the elapsed of a tween inside a sequence, so the local time last drawn
  // is used there.
  return t ? static_cast<float>(t->parent ? t->lastLocal : t->elapsed) : 0;
}

}  // namespace fz
