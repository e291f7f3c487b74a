#pragma once
// The engine's tweening service: moves, scales, turns, fades, value tweens, paths and
// sequences, advanced once per frame in the Late phase (after LateUpdate). A tween made
// during a frame takes its first step on the next frame; it reads its start value when its
// delay is over. Finished tweens are kept for reuse, so steady use allocates nothing.
// Safe mode (on by default): a tween whose target was destroyed ends quietly, without its
// callbacks. Transform tweens have the transform as target (Kill(&transform) or
// Kill(gameObject) stops them).
//
//   auto& tweens = engine.Service<TweenManager>();
//   tweens.Scale(t, 1.2f, 0.1f).SetLoops(2, LoopType::Yoyo);
//   Sequence s = tweens.NewSequence();
//   s.Append(tweens.LocalMove(t, {0, 1, 0}, 0.4f).SetEase(Ease::OutSine)).AppendCallback(done);
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"

namespace fz {

class Transform;
struct Tween;
enum class TweenProperty : uint8_t;

class TweenManager : public EngineService {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  // Transforms (world units, degrees).
  TweenHandle Move(Transform& t, Vec3 to, float duration);
  TweenHandle MoveX(Transform& t, float x, float duration);
  TweenHandle MoveY(Transform& t, float y, float duration);
  TweenHandle LocalMove(Transform& t, Vec3 to, float duration);
  TweenHandle LocalMoveX(Transform& t, float x, float duration);
  TweenHandle LocalMoveY(Transform& t, float y, float duration);
  TweenHandle Scale(Transform& t, Vec3 to, float duration);  // local scale
  TweenHandle Scale(Transform& t, float to, float duration);
  TweenHandle Rotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
  TweenHandle LocalRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
  // Along points[0] .. points[n-1] at constant speed (the eased progress is the fraction of
  // the length); resolution is the samples per segment of a Catmull-Rom curve.
  TweenHandle Path(Transform& t, std::span<const Vec3> points, float duration,
                   PathType type = PathType::Linear, int resolution = 10);
  TweenHandle LocalPath(Transform& t, std::span<const Vec3> points, float duration,
                        PathType type = PathType::Linear, int resolution = 10);

  // Any property through a getter (read at the start) and a setter (every step). UI code
  // wraps these for anchored positions, colours and alphas; tie them to their object with
  // SetTarget for safe mode and Kill.
  TweenHandle FloatTo(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  TweenHandle IntTo(std::function<int()> get, std::function<void(int)> set, int to, float duration);
  TweenHandle Vec2To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
  TweenHandle Vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
  TweenHandle ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
  // An alpha from its current value to `to`.
  TweenHandle Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to, float duration);

  // A value from `from` to `to`, handed to onStep at every step (ints are rounded).
  TweenHandle FloatValue(float from, float to, float duration, std::function<void(float)> onStep);
  TweenHandle IntValue(int from, int to, float duration, std::function<void(int)> onStep);
  TweenHandle Vec2Value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onStep);
  TweenHandle Vec3Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onStep);
  TweenHandle ColorValue(Color from, Color to, float duration, std::function<void(Color)> onStep);

  // Runs fn once after seconds.
  TweenHandle DelayedCall(float seconds, std::function<void()> fn);
  Sequence NewSequence();

  // Kills the tweens (not those inside sequences) with this target (a transform's tweens
  // also answer to its game object); returns how many.
  int Kill(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  int activeCount() const;
  // Records made so far, running or waiting for reuse.
  int pooledCount() const { return static_cast<int>(all_.size()); }

  // The ease of tweens made from now on (sequences are linear).
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease defaultEase() const { return defaultEase_; }
  void SetSafeMode(bool on) { safeMode_ = on; }
  bool safeMode() const { return safeMode_; }

  // Engine side: one step of every running tween (the Late hook).
  void Update();

 private:
  friend class TweenHandle;
  friend class Sequence;
  Tween& Take();
  TweenHandle HandleOf(Tween& t);
  Tween& TransformTween(Transform& t, TweenProperty property, float duration);
  // A move or scale toward `to` that writes only the components in axes (x, y, z bits).
  TweenHandle VectorTween(Transform& t, TweenProperty property, Vec3 to, uint8_t axes, float duration);
  void KillTween(Tween& t, bool complete);
  void Recycle(Tween& t);
  void Compact();

  // Nested calls (callbacks that kill or make tweens) leave the lists alone until the
  // outermost call ends.
  struct Busy {
    explicit Busy(TweenManager& m) : m_(m) { ++m_.busy_; }
    ~Busy() { if (--m_.busy_ == 0) m_.Compact(); }
    TweenManager& m_;
  };

  Engine& engine_;
  int hook_ = 0;
  std::shared_ptr<ObjectTracker> alive_;
  std::vector<std::unique_ptr<Tween>> all_;
  std::vector<Tween*> free_;
  std::vector<Tween*> active_;  // top level, in the order made
  Ease defaultEase_ = Ease::OutQuad;
  bool safeMode_ = true;
  bool dirty_ = false;
  int busy_ = 0;
};

}  // namespace fz
