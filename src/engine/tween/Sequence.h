#pragma once
// A handle to a sequence: a timeline of tweens and callbacks that plays as one tween.
// Append puts a tween after everything so far, Join runs it with the one added last,
// Insert places it at a time. Items are added before the sequence starts playing (the frame
// after it was made); the tweens in it are then driven by the sequence alone.
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace fz {

class Sequence : public TweenHandle {
 public:
  Sequence() = default;

  Sequence& Append(const TweenHandle& tween);
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float atSeconds, const TweenHandle& tween);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
  Sequence& AppendInterval(float seconds);

 private:
  friend class TweenManager;
  using TweenHandle::TweenHandle;
  void Add(double at, Tween* child, std::function<void()> call);
  Tween* Editable() const;
};

}  // namespace fz
