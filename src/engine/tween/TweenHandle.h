#pragma once
// What game code holds of a tween: a small value that reads as ended once the tween has
// finished, been killed or been reused, so keeping one never dangles. The setters return the
// handle, so a tween is configured in one chain:
//   tweens.Move(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// Setters on an ended handle do nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"

namespace fz {

struct Tween;

class TweenHandle {
 public:
  TweenHandle() = default;

  // True until the tween ends (waiting in its delay and paused count as active).
  bool IsActive() const;
  bool IsPlaying() const;

  TweenHandle& SetEase(Ease ease);
  // Seconds before it starts; the start value is read when the delay is over.
  TweenHandle& SetDelay(float seconds);
  // loops -1 repeats until killed.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Real time instead of game time: runs on while the time scale is 0.
  TweenHandle& SetUnscaled(bool unscaled = true);
  // The end value is an offset from the start value (a rotation turns by it).
  TweenHandle& SetRelative(bool relative = true);
  // Starts from this value instead of the current one.
  TweenHandle& From(float value);
  TweenHandle& From(Vec2 value);
  TweenHandle& From(Vec3 value);
  TweenHandle& From(Color value);
  // Ties the tween to an object: Kill(&object) stops it and it ends quietly when the
  // object is destroyed. Transform tweens are tied to their transform already.
  TweenHandle& SetTarget(const Object& target);
  TweenHandle& SetTarget(const void* id, std::shared_ptr<ObjectTracker> alive);

  TweenHandle& OnStart(std::function<void()> fn);
  TweenHandle& OnUpdate(std::function<void()> fn);  // after every step
  TweenHandle& OnComplete(std::function<void()> fn);

  // Stops it; with complete it first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  // Seconds of one run (delay and every loop included; endless loops count one round).
  float Duration() const;
  float Elapsed() const;

 protected:
  friend class TweenManager;
  friend class Sequence;
  TweenHandle(Tween* t, std::shared_ptr<ObjectTracker> managerAlive);
  Tween* Get() const;

  Tween* tween_ = nullptr;
  uint32_t serial_ = 0;
  std::shared_ptr<ObjectTracker> managerAlive_;
};

}  // namespace fz
