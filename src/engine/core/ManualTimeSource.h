#pragma once
#include "engine/core/TimeSource.h"

namespace fz {

// A clock that moves only when told to: deterministic frames for tests and scripts.
class ManualTimeSource : public TimeSource {
 public:
  double Seconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace fz
