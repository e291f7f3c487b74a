#pragma once
#include "engine/core/TimeSource.h"

namespace fz {

// The monotonic clock of the machine, from the moment this source was made.
class SteadyTimeSource : public TimeSource {
 public:
  SteadyTimeSource();
  double Seconds() const override;

 private:
  long long startNanos_;
};

}  // namespace fz
