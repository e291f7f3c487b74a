/*
 * Builds a sequence's timeline by placing tweens and callbacks at times on it. The public methods
 * only choose the time; Add checks the item, adopts the child and keeps the items sorted. Two
 * marks steer placement: duration, the end of everything so far, and lastAddedAt, the start of the
 * latest item. A handle whose tween is gone makes these calls do nothing.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace fz {

Tween* Sequence::Editable() const {
  Tween* s = Get();
  if (!s) return nullptr;
  if (s->started) {
    Log::Warning("tween: a sequence cannot take new items once it has started");
    return nullptr;
  }
  return s;
}

void Sequence::Add(double at, Tween* child, std::function<void()> call) {
  Tween* s = Editable();
  if (!s || (!child && !call)) return;
  if (child) {
    if (child == s || child->parent || (child->isSequence && child->started)) {
      Log::Warning("tween: a tween can sit in one sequence only, and not in itself");
      return;
    }
    // Inside a sequence an endless loop would hide everything after it: it plays once.
    if (child->loops < 0) child->loops = 1;
    child->parent = s;
    child->elapsed = 0;
    child->lastLocal = -1;
    s->manager->dirty_ = true;
  }
  double end = at + (child ? child->Span() : 0);
  s->duration = static_cast<float>(std::max(static_cast<double>(s->duration), end));
  // Finds the place after items with an equal time, so items at the same time run in the order
  // they were added.
  auto pos = std::upper_bound(s->items.begin(), s->items.end(), at,
                              [](double v, const Tween::Item& item) { return v < item.at; });
  s->items.insert(pos, Tween::Item{at, child, std::move(call)});
  s->lastAddedAt = at;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  // After a 2 s tween joined by a 5 s one, duration is 5, so the next tween starts at 5.
  if (Tween* s = Get(); s) Add(s->duration, tween.Get(), nullptr);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (Tween* s = Get(); s) Add(s->lastAddedAt, tween.Get(), nullptr);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
  Add(std::max(0.0f, atSeconds), tween.Get(), nullptr);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (Tween* s = Get(); s) Add(s->duration, nullptr, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  Add(std::max(0.0f, atSeconds), nullptr, std::move(fn));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (Tween* s = Editable()) {
    s->duration += std::max(0.0f, seconds);
    // A Join after the interval starts at its end, not with the tween before it.
    s->lastAddedAt = s->duration;
  }
  return *this;
}

}  // namespace fz
