/*
 * Finds the two keys around a time and blends their values with the earlier key's ease.
 */
#include "engine/anim/AnimationCurve.h"

namespace fz {

size_t AnimationCurve::StepIndex(float t) const {
  size_t i = 0;
  while (i + 1 < keys_.size() && keys_[i + 1].time <= t) ++i;
  return i;
}

Vec2 AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return {};
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The returns above leave t strictly between the first and last key, so i + 1 exists. Keys at
  // 0.2 and 0.6 with t = 0.3 give u = 0.25.
  size_t i = StepIndex(t);
  const Key& a = keys_[i];
  const Key& b = keys_[i + 1];
  float span = b.time - a.time;
  float u = span > 0 ? (t - a.time) / span : 1;
  return math::Lerp(a.value, b.value, Easing::Evaluate(a.ease, u));
}

}  // namespace fz
