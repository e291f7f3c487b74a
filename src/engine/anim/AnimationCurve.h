#pragma once
// Keyframes over a state's normalized time 0..1: each key holds one or two numbers and the
// ease used on the way to the next key. Used by animator tracks for scale, position offset,
// rotation and alpha; stepped curves (sprite names, active) hold each key until the next.
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

namespace fz {

class AnimationCurve {
 public:
  struct Key {
    float time = 0;  // normalized, 0..1
    Vec2 value;      // a single number sits in x
    Ease ease = Ease::Linear;  // towards the next key
  };

  // Keys must be added in time order (the loader checks it).
  void Add(Key key) { keys_.push_back(key); }
  bool empty() const { return keys_.empty(); }
  const std::vector<Key>& keys() const { return keys_; }
  // The value at normalized time t: held before the first key and after the last.
  Vec2 Evaluate(float t) const;
  // The index of the last key at or before t (0 before the first).
  size_t StepIndex(float t) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace fz
