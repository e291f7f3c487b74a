#pragma once
// One running tween as the manager keeps it: what it writes, its timing and its callbacks.
// Records are pooled by TweenManager and reused after they end; game code holds them only
// through TweenHandle. A sequence is a Tween whose items are other tweens and callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"

namespace fz {

class Transform;
class TweenManager;

// What a tween writes each step.
enum class TweenProperty : uint8_t {
  None,  // intervals, delayed calls and sequences
  Position, LocalPosition, LocalScale, Rotation, LocalRotation,
  Path, LocalPath,
  Float, Int, Vec2, Vec3, Color,
};

// Any tweened value, packed: float in x, vectors in x..z, colours in x..w.
struct TweenValue {
  float x = 0, y = 0, z = 0, w = 0;
  static TweenValue Of(float v) { return {v, 0, 0, 0}; }
  static TweenValue Of(fz::Vec2 v) { return {v.x, v.y, 0, 0}; }
  static TweenValue Of(fz::Vec3 v) { return {v.x, v.y, v.z, 0}; }
  static TweenValue Of(fz::Color c) { return {c.r, c.g, c.b, c.a}; }
  fz::Vec2 vec2() const { return {x, y}; }
  fz::Vec3 vec3() const { return {x, y, z}; }
  fz::Color color() const { return {x, y, z, w}; }
  TweenValue operator+(const TweenValue& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  TweenValue operator-(const TweenValue& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  TweenValue operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
};

struct Tween {
  struct Item {
    double at = 0;           // seconds from the sequence's start
    Tween* child = nullptr;  // or a callback
    std::function<void()> call;
  };

  TweenManager* manager = nullptr;
  uint32_t serial = 0;  // bumped on reuse, so old handles read as ended
  bool inUse = false;
  bool killed = false;
  Tween* parent = nullptr;  // the sequence that drives it

  TweenProperty property = TweenProperty::None;
  bool isSequence = false;
  uint8_t axes = 0b111;  // x, y, z components a move writes
  RotateMode rotateMode = RotateMode::Shortest;
  bool relative = false;
  bool hasFrom = false;
  bool unscaled = false;
  bool paused = false;
  bool started = false;
  bool finished = false;
  long long createdFrame = 0;

  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1 loops forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  double elapsed = 0;   // top level: seconds since it was made, delay included
  double lastLocal = -1;  // in a sequence: the local time last drawn, -1 before any

  Transform* transform = nullptr;
  const void* target = nullptr;  // identity for Kill(target)
  std::shared_ptr<ObjectTracker> alive;  // safe mode: ends quietly once this dies

  TweenValue from, to, change;
  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<int()> getInt;
  std::function<void(int)> setInt;
  std::function<fz::Vec2()> getVec2;
  std::function<void(fz::Vec2)> setVec2;
  std::function<fz::Vec3()> getVec3;
  std::function<void(fz::Vec3)> setVec3;
  std::function<fz::Color()> getColor;
  std::function<void(fz::Color)> setColor;
  TweenPath path;

  std::function<void()> onStart, onUpdate, onComplete;

  std::vector<Item> items;  // sorted by time; items at equal times in the order added
  double lastAddedAt = 0;   // where Join puts the next tween
  double seqLast = -1;      // sequence time last drawn in this loop, -1 before any
  int seqLoop = 0;

  // Seconds it runs once started, every loop included; infinite for endless loops.
  double Span() const;
  bool Watched() const { return alive != nullptr; }
  bool TargetDead() const { return alive && !alive->alive; }
  // Draws the tween at local time (seconds since it was made, delay included), running
  // its callbacks as it passes its start, its steps and its end.
  void GoTo(double local);
  // Jumps to the end (an endless loop ends its current round) and runs OnComplete.
  void Finish();
  // Puts the target back to where the tween started (sequence loops and rewinds).
  void Rewind();
  void Reset();

 private:
  void Begin();
  void Apply(float eased);
  void GoToSequence(double local);
  void DrawItems(double seqTime);
  bool DrawUpTo(double seqTime, double last);
};

}  // namespace fz
