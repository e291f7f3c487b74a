/*
 * Fills pooled records for each kind of tween and steps the top-level ones once a frame. The
 * factory methods get a record from Take, which also lists it in active_, and return a handle to
 * it. Update moves each running record on, and ending one only sets killed and dirty_. The lists
 * are cleaned up by Compact when the outermost Busy scope closes, so callbacks may start or kill
 * tweens while a loop is walking active_. Records stay owned by all_ throughout; free_ and active_
 * hold plain pointers.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace fz {

namespace {
// A transform tween also answers to its game object.
bool Matches(const Tween& t, const void* target) {
  // Comparing pointers is fine even for a destroyed target. The game object test follows the
  // transform pointer, so TargetDead has to be checked before it.
  if (t.target == target) return true;
  return t.transform && !t.TargetDead() && &t.transform->gameObject() == target;
}
}  // namespace

TweenManager::TweenManager(Engine& engine)
    : engine_(engine), alive_(std::make_shared<ObjectTracker>()) {
  // The hook captures this, so the destructor has to remove it.
  hook_ = engine_.AddHook(FramePhase::Late, [this] { Update(); });
}

TweenManager::~TweenManager() {
  // Handles share this tracker and can outlive the manager; clearing the flag makes their Get
  // return null instead of following pointers into all_.
  alive_->alive = false;
  engine_.RemoveHook(hook_);
}

// Reuses the record freed last, or makes one. Records are held by unique_ptr, so their addresses
// stay valid when all_ grows. The manager pointer is set only on a new record, so reuse relies on
// it surviving Reset.
Tween& TweenManager::Take() {
  Tween* t;
  if (!free_.empty()) {
    t = free_.back();
    free_.pop_back();
  } else {
    all_.push_back(std::make_unique<Tween>());
    t = all_.back().get();
    t->manager = this;
  }
  // Ends the handles left from the record's previous use before the new one is handed out.
  ++t->serial;
  t->inUse = true;
  t->ease = defaultEase_;
  t->createdFrame = engine_.time().frameCount();
  active_.push_back(t);
  return *t;
}

TweenHandle TweenManager::HandleOf(Tween& t) { return TweenHandle(&t, alive_); }

Tween& TweenManager::TransformTween(Transform& tr, TweenProperty property, float duration) {
  Tween& t = Take();
  t.property = property;
  t.duration = duration;
  t.transform = &tr;
  t.target = &tr;
  // The tracker belongs to the game object, while the target is the transform itself.
  t.alive = tr.gameObject().tracker();
  return t;
}

TweenHandle TweenManager::VectorTween(Transform& tr, TweenProperty property, Vec3 to, uint8_t axes, float duration) {
  Tween& t = TransformTween(tr, property, duration);
  t.to = TweenValue::Of(to);
  t.axes = axes;
  return HandleOf(t);
}

TweenHandle TweenManager::Move(Transform& tr, Vec3 to, float duration) {
  return VectorTween(tr, TweenProperty::Position, to, 0b111, duration);
}
TweenHandle TweenManager::MoveX(Transform& tr, float x, float duration) {
  // The zeros for y and z are placeholders that the mask 0b001 leaves out, so a MoveX and a MoveY
  // can run on one transform together.
  return VectorTween(tr, TweenProperty::Position, {x, 0, 0}, 0b001, duration);
}
TweenHandle TweenManager::MoveY(Transform& tr, float y, float duration) {
  return VectorTween(tr, TweenProperty::Position, {0, y, 0}, 0b010, duration);
}
TweenHandle TweenManager::LocalMove(Transform& tr, Vec3 to, float duration) {
  return VectorTween(tr, TweenProperty::LocalPosition, to, 0b111, duration);
}
TweenHandle TweenManager::LocalMoveX(Transform& tr, float x, float duration) {
  return VectorTween(tr, TweenProperty::LocalPosition, {x, 0, 0}, 0b001, duration);
}
TweenHandle TweenManager::LocalMoveY(Transform& tr, float y, float duration) {
  return VectorTween(tr, TweenProperty::LocalPosition, {0, y, 0}, 0b010, duration);
}
TweenHandle TweenManager::Scale(Transform& tr, Vec3 to, float duration) {
  return VectorTween(tr, TweenProperty::LocalScale, to, 0b111, duration);
}

TweenHandle TweenManager::Scale(Transform& tr, float to, float duration) {
  return Scale(tr, Vec3{to, to, to}, duration);
}

TweenHandle TweenManager::Rotate(Transform& tr, float degrees, float duration, RotateMode mode) {
  Tween& t = TransformTween(tr, TweenProperty::Rotation, duration);
  // The angle travels in x, like a float value.
  t.to = TweenValue::Of(degrees);
  t.rotateMode = mode;
  return HandleOf(t);
}

TweenHandle TweenManager::LocalRotate(Transform& tr, float degrees, float duration, RotateMode mode) {
  Tween& t = TransformTween(tr, TweenProperty::LocalRotation, duration);
  t.to = TweenValue::Of(degrees);
  t.rotateMode = mode;
  return HandleOf(t);
}

TweenHandle TweenManager::Path(Transform& tr, std::span<const Vec3> points, float duration, PathType type,
                               int resolution) {
  Tween& t = TransformTween(tr, TweenProperty::Path, duration);
  t.path.Build(points, type, resolution);
  return HandleOf(t);
}

TweenHandle TweenManager::LocalPath(Transform& tr, std::span<const Vec3> points, float duration, PathType type,
                                    int resolution) {
  Tween& t = TransformTween(tr, TweenProperty::LocalPath, duration);
  t.path.Build(points, type, resolution);
  return HandleOf(t);
}

TweenHandle TweenManager::FloatTo(std::function<float()> get, std::function<void(float)> set, float to,
                                  float duration) {
  Tween& t = Take();
  t.property = TweenProperty::Float;
  t.duration = duration;
  t.getFloat = std::move(get);
  t.setFloat = std::move(set);
  t.to = TweenValue::Of(to);
  return HandleOf(t);
}

TweenHandle TweenManager::IntTo(std::function<int()> get, std::function<void(int)> set, int to, float duration) {
  Tween& t = Take();
  t.property = TweenProperty::Int;
  t.duration = duration;
  t.getInt = std::move(get);
  t.setInt = std::move(set);
  // Ints are carried as floats, which are exact for whole numbers up to 16777216.
  t.to = TweenValue::Of(static_cast<float>(to));
  return HandleOf(t);
}

TweenHandle TweenManager::Vec2To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                                 float duration) {
  Tween& t = Take();
  t.property = TweenProperty::Vec2;
  t.duration = duration;
  t.getVec2 = std::move(get);
  t.setVec2 = std::move(set);
  t.to = TweenValue::Of(to);
  return HandleOf(t);
}

TweenHandle TweenManager::Vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                                 float duration) {
  Tween& t = Take();
  t.property = TweenProperty::Vec3;
  t.duration = duration;
  t.getVec3 = std::move(get);
  t.setVec3 = std::move(set);
  t.to = TweenValue::Of(to);
  return HandleOf(t);
}

TweenHandle TweenManager::ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color to,
                                  float duration) {
  Tween& t = Take();
  t.property = TweenProperty::Color;
  t.duration = duration;
  t.getColor = std::move(get);
  t.setColor = std::move(set);
  t.to = TweenValue::Of(to);
  return HandleOf(t);
}

TweenHandle TweenManager::Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to,
                               float duration) {
  return FloatTo(std::move(getAlpha), std::move(setAlpha), to, duration);
}

TweenHandle TweenManager::FloatValue(float from, float to, float duration, std::function<void(float)> onStep) {
  // There is no getter to read a start value from, so From has to supply it before the first step.
  // The other value tweens work the same way.
  return FloatTo(nullptr, std::move(onStep), to, duration).From(from);
}

TweenHandle TweenManager::IntValue(int from, int to, float duration, std::function<void(int)> onStep) {
  return IntTo(nullptr, std::move(onStep), to, duration).From(static_cast<float>(from));
}

TweenHandle TweenManager::Vec2Value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onStep) {
  return Vec2To(nullptr, std::move(onStep), to, duration).From(from);
}

TweenHandle TweenManager::Vec3Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onStep) {
  return Vec3To(nullptr, std::move(onStep), to, duration).From(from);
}

TweenHandle TweenManager::ColorValue(Color from, Color to, float duration, std::function<void(Color)> onStep) {
  return ColorTo(nullptr, std::move(onStep), to, duration).From(from);
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> fn) {
  Tween& t = Take();
  t.property = TweenProperty::None;
  // The whole wait is the delay, and fn runs as the completion callback. Killing the handle drops
  // the call, while completing it runs fn at once.
  t.delay = seconds;
  t.onComplete = std::move(fn);
  return HandleOf(t);
}

Sequence TweenManager::NewSequence() {
  Tween& t = Take();
  t.isSequence = true;
  // Replaces the default ease set by Take, which would otherwise apply to the sequence as a whole
  // on top of its children's own eases.
  t.ease = Ease::Linear;
  return Sequence(&t, alive_);
}

void TweenManager::Update() {
  Busy busy(*this);
  const Time& time = engine_.time();
  long long frame = time.frameCount();
  double scaled = time.deltaTime();
  double unscaled = time.unscaledDeltaTime();
  // The count is fixed up front and the list is indexed, because a callback may append to active_
  // and reallocate it. Tweens added that way wait for the next frame.
  size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = active_[i];
    // Marks the list dirty so that Compact drops the entry; a tween with a parent is driven by its
    // sequence and must not be stepped here too.
    if (t->killed || t->parent) {
      dirty_ = true;
      continue;
    }
    if (t->paused || t->createdFrame == frame) continue;
    // Tested before GoTo, so neither a setter nor a callback runs for a destroyed target.
    if (safeMode_ && t->TargetDead()) {
      t->killed = true;
      dirty_ = true;
      continue;
    }
    // GoTo receives the total time, not the frame's delta. With a delay of 0.5 and frames of 0.2,
    // the third step passes 0.6, which is 0.1 beyond the delay.
    t->elapsed += t->unscaled ? unscaled : scaled;
    t->GoTo(t->elapsed);
    if (t->finished) {
      // From here handles read as ended, though the record is recycled only when the Busy scope
      // closes.
      t->killed = true;
      dirty_ = true;
    }
  }
}

// A second kill of the same record does nothing. Busy keeps the record from being recycled while
// Finish runs its callbacks, and a dead target in safe mode skips Finish altogether.
void TweenManager::KillTween(Tween& t, bool complete) {
  if (!t.inUse || t.killed) return;
  Busy busy(*this);
  if (complete && !(safeMode_ && t.TargetDead())) t.Finish();
  t.killed = true;
  dirty_ = true;
}

int TweenManager::Kill(const void* target, bool complete) {
  // Tweens without a target store null, so a null argument would match all of them.
  if (!target) return 0;
  Busy busy(*this);
  int count = 0;
  // A completion callback may start new tweens on the same target; those stay.
  size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = active_[i];
    // Also passes over tweens that an earlier completion callback in this loop has killed, so they
    // are not counted here.
    if (t->killed || t->parent || !Matches(*t, target)) continue;
    KillTween(*t, complete);
    ++count;
  }
  return count;
}

int TweenManager::KillAll(bool complete) {
  Busy busy(*this);
  int count = 0;
  // As in Kill, tweens started by completion callbacks lie beyond this count and survive.
  size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = active_[i];
    if (t->killed || t->parent) continue;
    KillTween(*t, complete);
    ++count;
  }
  return count;
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  // Ended tweens can stay listed until Compact runs, so the flags decide, not presence in the
  // list.
  return std::any_of(active_.begin(), active_.end(), [&](const Tween* t) {
    return !t->killed && !t->parent && !t->TargetDead() && Matches(*t, target);
  });
}

int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                        [](const Tween* t) { return !t->killed && !t->parent; }));
}

void TweenManager::Recycle(Tween& t) {
  // Children are reached through the items, so they are recycled before Reset is called on their
  // sequence.
  for (Tween::Item& item : t.items)
    if (item.child) Recycle(*item.child);
  t.Reset();
  t.inUse = false;
  free_.push_back(&t);
}

void TweenManager::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  // Tweens taken into a sequence leave the top level; the sequence recycles them.
  size_t kept = 0;
  // Closes the gaps in place and keeps the order: with B killed, A, B, C becomes A, C.
  for (Tween* t : active_) {
    // Tested before killed, because a killed child would otherwise be recycled both here and by
    // its sequence.
    if (t->parent) continue;
    if (t->killed) {
      Recycle(*t);
      continue;
    }
    active_[kept++] = t;
  }
  active_.resize(kept);
}

}  // namespace fz
