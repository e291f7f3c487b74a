#pragma once
// The clock game timers use. Now is the device time read once at start, advanced by the
// monotonic clock, so changing the device time while the game runs changes nothing. At
// start it is never earlier than the latest time it reported in an earlier run (kept in the
// stored settings), so turning the device clock back between runs does not rewind the
// refill, boost or recovery timers. Local time, whole seconds.
#include <string>

#include "engine/core/TimeSource.h"
#include "platform/Clock.h"

namespace fz {

class SettingsStore;

class TamperResistantClock : public Clock {
 public:
  static constexpr const char* kLatestKey = "TamperResistantClock.latest";

  // Reads the device and the stored latest time now. All three must outlive the clock.
  TamperResistantClock(const Clock& device, const TimeSource& monotonic, SettingsStore& settings);

  // Also records the time in the settings (in memory; whoever flushes them keeps it).
  DateTime Now() const override;
  // The time this run started from: the later of the device time and the stored one.
  DateTime startTime() const { return start_; }
  // True when the device said an earlier time than an earlier run had reported.
  bool deviceWasBehind() const { return deviceWasBehind_; }

 private:
  const TimeSource& monotonic_;
  SettingsStore& settings_;
  DateTime start_;
  double monotonicStart_;
  mutable DateTime latest_;
  bool deviceWasBehind_ = false;
};

}  // namespace fz
