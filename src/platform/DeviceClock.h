#pragma once
#include "platform/Clock.h"

namespace fz {

// The machine's own local time. The one place in the game that reads the wall clock.
class DeviceClock : public Clock {
 public:
  DateTime Now() const override;
};

}  // namespace fz
