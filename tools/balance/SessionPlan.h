#pragma once
// When the simulated players play: each day a few sessions spread over its waking hours
// (08:00 to 22:00), the clock moved on between them, so the machine's timers, the daily
// resets, the spinner and the missions see the time pass. A session never starts before the
// last one ended (the bot may have moved the clock on to wait out a refill).
#include <cstdint>
#include <string>

namespace balance {

class SessionPlan {
 public:
  static constexpr int kWakeHour = 8;
  static constexpr int kSleepHour = 22;
  // The least time between two sessions, seconds.
  static constexpr int64_t kLeastGap = 60;

  SessionPlan(int sessionsPerDay, double sessionMinutes)
      : perDay_(sessionsPerDay), minutes_(sessionMinutes) {}

  // Seconds after the first day's midnight at which the session is meant to start.
  int64_t PlannedStart(int day, int session) const;
  // Its start, given when the session before it ended (seconds after the same midnight).
  int64_t Start(int day, int session, int64_t previousEnd) const;
  // Whether the sessions of a day fit between waking and sleeping.
  static bool Fits(int sessionsPerDay, double sessionMinutes);

  // "YYYY-MM-DDTHH:MM:SS" of that many seconds after the first day's midnight (a Monday).
  static std::string ClockText(int64_t seconds);
  // A player's seed for one session, mixed from the run's seed so that neighbours differ.
  static uint64_t SessionSeed(uint64_t runSeed, int player, int sessionIndex);

 private:
  int perDay_;
  double minutes_;
};

}  // namespace balance
