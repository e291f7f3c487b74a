#pragma once
#include "platform/Clock.h"

namespace fz {

// A clock that moves only when told: tests and scripted runs ("clock +S").
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime start = DateTime::FromCivil(2026, 1, 1, 9, 0, 0)) : now_(start) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime t) { now_ = t; }
  void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  DateTime now_;
};

}  // namespace fz
