/*
 * Derives the time from a start point fixed at construction plus elapsed monotonic seconds. Now
 * keeps its highest result in latest_ and in the settings, where the next run's constructor finds
 * it.
 */
#include "platform/TamperResistantClock.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"

namespace fz {

// The settings must be loaded before this runs, because the stored time is read only here and then
// overwritten.
TamperResistantClock::TamperResistantClock(const Clock& device, const TimeSource& monotonic, SettingsStore& settings)
    : monotonic_(monotonic), settings_(settings), monotonicStart_(monotonic.Seconds()) {
  DateTime deviceNow = device.Now();
  start_ = deviceNow;
  if (settings_.HasKey(kLatestKey)) {
    std::string stored = settings_.GetString(kLatestKey);
    if (auto latest = DateTime::Parse(stored)) {
      if (*latest > deviceNow) {
        deviceWasBehind_ = true;
        start_ = *latest;
        Log::Info("device time {} is before the last time seen {}; timers go on from the latter",
                  deviceNow.ToString(), latest->ToString());
      }
    } else {
      Log::Warning("stored setting {} = '{}' is not a date and time; ignored", kLatestKey, stored);
    }
  }
  latest_ = start_;
  settings_.SetString(kLatestKey, start_.ToString());
}

DateTime TamperResistantClock::Now() const {
  // Whole seconds only: 12.9 elapsed counts as 12, so frequent calls within one second write the
  // setting at most once.
  double elapsed = std::floor(monotonic_.Seconds() - monotonicStart_);
  DateTime now = start_.AddSeconds(elapsed > 0 ? elapsed : 0);
  if (now > latest_) {
    latest_ = now;
    settings_.SetString(kLatestKey, now.ToString());
  } else {
    now = latest_;  // a monotonic source never goes back; a stand-in might
  }
  return now;
}

}  // namespace fz
