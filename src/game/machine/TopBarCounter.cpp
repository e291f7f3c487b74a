/*
 * Keeps one top bar number and its stretch under two tween targets, the text and its transform, so
 * that StopCount can end both before Write or CountUp puts in something new.
 */
#include "game/machine/TopBarCounter.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace fz {

namespace {
void StopCount(TweenManager& tweens, Text& counter) {
  Transform& t = counter.transform();
  tweens.Kill(static_cast<const Object*>(&counter));
  tweens.Kill(&t);
  // A stretch cut short leaves the height anywhere from 1 to 1.3; put it back to 1.
  Vec3 s = t.localScale();
  t.SetLocalScale({s.x, 1, s.z});
}
}  // namespace

int TopBarCounter::ShownNumber(const Text& counter) {
  const std::string& s = counter.text();
  int value = 0;
  // The whole text must be one int: "12" gives 12, while "12k", an empty text or a number too big
  // for int gives 0.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() ? value : 0;
}

void TopBarCounter::Write(Engine& engine, Text& counter, int value) {
  StopCount(engine.Service<TweenManager>(), counter);
  counter.SetText(std::to_string(value));
}

void TopBarCounter::CountUp(Engine& engine, Text& counter, int value) {
  const int shown = ShownNumber(counter);
  if (shown == value) return;
  auto& tweens = engine.Service<TweenManager>();
  // A count still running gives way to the new one, from what it shows now.
  StopCount(tweens, counter);
  Transform& t = counter.transform();
  // The handle lets the count skip a text destroyed meanwhile.
  Handle<Text> h(&counter);
  tweens.IntValue(shown, value, kCountSeconds, [h](int v) { if (h) h->SetText(std::to_string(v)); })
      .SetTarget(counter);
  Vec3 s = t.localScale();
  Sequence stretch = tweens.NewSequence();
  stretch.Append(tweens.Scale(t, Vec3{s.x, kStretch, s.z}, kStretchSeconds))
      .Append(tweens.Scale(t, Vec3{s.x, 1, s.z}, kStretchSeconds))
      .SetTarget(&t, counter.tracker());
}

}  // namespace fz
