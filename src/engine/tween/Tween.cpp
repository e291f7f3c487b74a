/*
 * Draws a tween or a whole sequence at a given local time, delay included. GoTo turns that time
 * into a round and a fraction, Begin captures the start values on the first draw past the delay,
 * and Apply writes the eased value. A sequence maps its time to a timeline position in a similar
 * way, then DrawItems walks its items and sends children, which may be sequences too, to their own
 * local times. The fields lastLocal, seqLast and seqLoop remember what was drawn last.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace fz {

namespace {
constexpr double kEps = 1e-6;

// Runs a callback that may replace itself while it runs.
void Call(std::function<void()>& slot) {
  if (!slot) return;
  // Moved to a local so the function being run survives a new one being put in the slot. It goes
  // back afterwards if the slot is still empty, since a later round may call it again.
  auto fn = std::move(slot);
  slot = nullptr;
  fn();
  if (!slot) slot = std::move(fn);
}

float WrapDegrees(float d) {
  // fmod keeps the sign, leaving a value between -360 and 360 for one correction: 270 becomes -90,
  // and -270 becomes 90.
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
}  // namespace

double Tween::Span() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // A delay of 0.5 with three rounds of 2 s spans 6.5 s.
  return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

void Tween::Begin() {
  // Rewind leaves this set, so Begin does not run again on a replay; otherwise a relative target
  // would be added to the start twice.
  started = true;
  auto capture = [&](TweenValue current) {
    if (!hasFrom) from = current;
    if (relative) to = from + to;
    change = to - from;
  };
  switch (property) {
    case TweenProperty::Position: if (transform) capture(TweenValue::Of(transform->position())); break;
    case TweenProperty::LocalPosition: if (transform) capture(TweenValue::Of(transform->localPosition())); break;
    case TweenProperty::LocalScale: if (transform) capture(TweenValue::Of(transform->localScale())); break;
    case TweenProperty::Rotation:
    case TweenProperty::LocalRotation: {
      if (!transform) break;
      float current = property == TweenProperty::Rotation ? transform->rotation() : transform->localRotation();
      if (!hasFrom) from = TweenValue::Of(current);
      float delta = relative ? to.x : to.x - from.x;
      // From 350 to 10 the difference is -340, which wraps to 20, so the tween turns through 370
      // and not back the long way.
      if (rotateMode == RotateMode::Shortest) delta = WrapDegrees(delta);
      change = TweenValue::Of(delta);
      break;
    }
    // Without a getter, or with an explicit start, the stored from value is used.
    case TweenProperty::Float: capture(getFloat && !hasFrom ? TweenValue::Of(getFloat()) : from); break;
    case TweenProperty::Int:
      capture(getInt && !hasFrom ? TweenValue::Of(static_cast<float>(getInt())) : from);
      break;
    case TweenProperty::Vec2: capture(getVec2 && !hasFrom ? TweenValue::Of(getVec2()) : from); break;
    case TweenProperty::Vec3: capture(getVec3 && !hasFrom ? TweenValue::Of(getVec3()) : from); break;
    case TweenProperty::Color: capture(getColor && !hasFrom ? TweenValue::Of(getColor()) : from); break;
    case TweenProperty::None:
    // A path needs no captured start; Apply evaluates it directly at the eased progress.
    case TweenProperty::Path:
    case TweenProperty::LocalPath: break;
  }
  Call(onStart);
}

void Tween::Apply(float e) {
  TweenValue v = from + change * e;
  auto masked = [&](fz::Vec3 current) {
    // Axes left out of the mask keep their current value, read on each draw, so separate tweens
    // can move x and y of one transform.
    if (axes & 1) current.x = v.x;
    if (axes & 2) current.y = v.y;
    if (axes & 4) current.z = v.z;
    return current;
  };
  switch (property) {
    case TweenProperty::None: break;
    case TweenProperty::Position:
      if (transform) transform->SetPosition(axes == 0b111 ? v.vec3() : masked(transform->position()));
      break;
    case TweenProperty::LocalPosition:
      if (transform) transform->SetLocalPosition(axes == 0b111 ? v.vec3() : masked(transform->localPosition()));
      break;
    case TweenProperty::LocalScale: if (transform) transform->SetLocalScale(v.vec3()); break;
    case TweenProperty::Rotation: if (transform) transform->SetRotation(v.x); break;
    case TweenProperty::LocalRotation: if (transform) transform->SetLocalRotation(v.x); break;
    case TweenProperty::Path: if (transform) transform->SetPosition(path.Evaluate(e)); break;
    case TweenProperty::LocalPath: if (transform) transform->SetLocalPosition(path.Evaluate(e)); break;
    case TweenProperty::Float: if (setFloat) setFloat(v.x); break;
    // Rounds to the nearest whole number; a plain cast would drop the fraction and show the target
    // only at the very end.
    case TweenProperty::Int: if (setInt) setInt(static_cast<int>(std::lround(v.x))); break;
    case TweenProperty::Vec2: if (setVec2) setVec2(v.vec2()); break;
    case TweenProperty::Vec3: if (setVec3) setVec3(v.vec3()); break;
    case TweenProperty::Color: if (setColor) setColor(v.color()); break;
  }
}

void Tween::GoTo(double local) {
  if (isSequence) {
    GoToSequence(local);
    return;
  }
  // The small tolerance keeps a rounding error just short of the delay from costing another draw.
  if (local < delay - kEps) {
    // Only a sequence moves a tween back into its delay.
    if (started) Rewind();
    return;
  }
  if (!started) Begin();
  double p = local - delay;
  bool complete = false;
  long long round = 0;
  float frac = 1;
  // Without a length there is nothing to divide by: the tween goes straight to the end of its last
  // round.
  if (duration <= 0) {
    complete = true;
    round = loops > 0 ? loops - 1 : 0;
  } else if (loops >= 0 && p >= static_cast<double>(duration) * loops - kEps) {
    complete = true;
    // The last round, not the one after it, decides the direction: a yoyo with two loops ends in
    // round 1 and so back at its start.
    round = loops > 0 ? loops - 1 : 0;
  } else {
    // With delay 1, duration 2 and local 6, p is 5, so this is round 2 at fraction 0.5.
    round = static_cast<long long>(std::floor(p / duration));
    frac = static_cast<float>((p - static_cast<double>(round) * duration) / duration);
  }
  if (loopType == LoopType::Yoyo && round % 2 == 1) frac = 1 - frac;
  Apply(Easing::Evaluate(ease, frac));
  if (onUpdate) onUpdate();
  // Drawing the end again does not repeat onComplete; only Rewind clears the flag.
  if (complete && !finished) {
    finished = true;
    Call(onComplete);
  }
}

void Tween::GoToSequence(double local) {
  if (local < delay - kEps) {
    if (started) Rewind();
    return;
  }
  if (!started) {
    started = true;
    Call(onStart);
  }
  double p = local - delay;
  bool complete = false;
  int round = 0;
  double t = 0;
  if (duration <= 0) {
    complete = true;
  } else if (loops >= 0 && p >= static_cast<double>(duration) * loops - kEps) {
    complete = true;
    round = loops > 0 ? loops - 1 : 0;
    t = duration;
  } else {
    round = static_cast<int>(std::floor(p / duration));
    t = p - static_cast<double>(round) * duration;
  }
  bool yoyo = loopType == LoopType::Yoyo;
  // Passing into a later round: end the round we were in, then start the next one.
  while (seqLoop < round) {
    // An odd yoyo round runs backwards, so it ends at 0.
    DrawItems(yoyo && seqLoop % 2 == 1 ? 0 : duration);
    ++seqLoop;
    if (!yoyo) {
      for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->child && !it->child->killed) it->child->Rewind();
      // Below 0, so callbacks placed at time 0 count as not yet passed in the new round.
      seqLast = -1;
    } else if (seqLoop % 2 == 0) {
      seqLast = -1;
    }
  }
  // Happens when an enclosing sequence moves this one back in time.
  if (round < seqLoop) seqLoop = round;
  if (yoyo && round % 2 == 1) t = duration - t;
  // The sequence's own ease bends its whole timeline: with InQuad, halfway through 4 s draws
  // position 1.
  double pos = duration > 0 ? Easing::Evaluate(ease, static_cast<float>(t / duration)) * duration : 0;
  DrawItems(pos);
  if (onUpdate) onUpdate();
  if (complete && !finished) {
    finished = true;
    Call(onComplete);
  }
}

void Tween::DrawItems(double pos) {
  // Tweens not reached yet go back to their starts, latest first, so that of two tweens on
  // one property the earlier one decides the value.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->child || it->at <= pos) continue;
    Tween* c = it->child;
    // Rewind sets lastLocal to 0, so a child already taken back is not rewound on each draw.
    if (!c->killed && c->started && c->lastLocal > 0) c->Rewind();
  }
  // Moving forward, stop at every callback and every end passed on the way, so callbacks
  // and completions run in timeline order however long the frame was.
  double last = seqLast;
  while (true) {
    double next = pos;
    if (pos > last) {
      for (const Item& item : items) {
        double t = item.child ? item.at + item.child->Span() : item.at;
        // Picks the nearest stop after last. Going from -1 to 3 with a 1 s tween at 0 and a
        // callback at 1.5, the stops are 1, 1.5 and 3.
        if (t > last && t < next) next = t;
      }
    }
    if (!DrawUpTo(next, last)) return;
    last = next;
    if (next >= pos) break;
  }
  seqLast = pos;
}

bool Tween::DrawUpTo(double t, double last) {
  for (Item& item : items) {
    // The items are sorted by time, so nothing after this one has been reached either.
    if (item.at > t) break;
    if (!item.child) {
      if (last < item.at) Call(item.call);
      if (killed) return false;  // the callback stopped this sequence
      continue;
    }
    Tween* c = item.child;
    if (c->killed) continue;
    if (c->TargetDead()) {
      // Only this child is dropped; the rest of the timeline plays on.
      c->killed = true;
      continue;
    }
    // Capped at the child's span, so a long frame that jumps past its end still draws that end and
    // completes it.
    double local = std::min(t - item.at, c->Span());
    // A child resting at its end is not written again, which leaves the property to a later tween.
    if (local != c->lastLocal) {
      c->lastLocal = local;
      c->GoTo(local);
    }
  }
  return true;
}

void Tween::Finish() {
  if (finished) return;
  if (loops >= 0) {
    // For a finite tween, the normal path draws the final round and runs the callbacks.
    GoTo(Span());
    if (finished) return;
  }
  // An endless loop ends its current round.
  if (!started) {
    if (isSequence) {
      started = true;
      Call(onStart);
    } else {
      Begin();
    }
  }
  double p = std::max(0.0, elapsed - delay);
  long long round = duration > 0 ? static_cast<long long>(std::floor(p / duration)) : 0;
  // With duration 2 and 3 s played, an endless yoyo is in round 1, so it finishes at its start
  // value.
  bool backwards = loopType == LoopType::Yoyo && round % 2 == 1;
  if (isSequence) {
    DrawItems(backwards ? 0 : duration);
  } else {
    Apply(Easing::Evaluate(ease, backwards ? 0.0f : 1.0f));
    if (onUpdate) onUpdate();
  }
  finished = true;
  Call(onComplete);
}

void Tween::Rewind() {
  // A tween that has not begun has no captured start value to go back to.
  if (!started) return;
  finished = false;
  if (isSequence) {
    // Latest first, so where two children drive one property the earlier one writes last and its
    // start value stays.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->child && !it->child->killed) it->child->Rewind();
    seqLast = -1;
    seqLoop = 0;
  } else {
    Apply(Easing::Evaluate(ease, 0));
  }
  lastLocal = 0;
}

// Puts the fields back to their defaults and lets go of the callbacks with whatever they captured.
// A field added to the tween needs a line here too, or its old value carries over into the next
// use.
void Tween::Reset() {
  killed = false;
  parent = nullptr;
  property = TweenProperty::None;
  isSequence = false;
  axes = 0b111;
  rotateMode = RotateMode::Shortest;
  relative = hasFrom = unscaled = paused = started = finished = false;
  createdFrame = 0;
  duration = delay = 0;
  loops = 1;
  loopType = LoopType::Restart;
  ease = Ease::OutQuad;
  elapsed = 0;
  // No real local time is negative, so the first draw at 0 counts as a change.
  lastLocal = -1;
  transform = nullptr;
  target = nullptr;
  alive.reset();
  from = to = change = {};
  getFloat = nullptr; setFloat = nullptr;
  getInt = nullptr; setInt = nullptr;
  getVec2 = nullptr; setVec2 = nullptr;
  getVec3 = nullptr; setVec3 = nullptr;
  getColor = nullptr; setColor = nullptr;
  path.Clear();
  onStart = nullptr; onUpdate = nullptr; onComplete = nullptr;
  items.clear();
  lastAddedAt = 0;
  seqLast = -1;
  seqLoop = 0;
}

}  // namespace fz
