#pragma once
// A source of "now" in local time. The game asks two of them: the tamper-resistant clock
// (timers) and the device clock (what the device says).
#include "platform/DateTime.h"

namespace fz {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

}  // namespace fz
