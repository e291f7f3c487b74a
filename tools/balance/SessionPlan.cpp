/*
 * Turns a day and session number into seconds after the first simulated midnight, turns such
 * seconds into a date text, and mixes seeds. PlannedStart spreads a day's sessions, and Start
 * moves a planned time back when the session before it ran late. ClockText goes through a day
 * count from 1970, so month and year ends need no case of their own.
 */
#include "SessionPlan.h"

#include <algorithm>
#include <cstdio>

namespace balance {

namespace {
constexpr int64_t kDay = 86400;
// 2026-01-05, a Monday: the first simulated day.
constexpr int kFirstYear = 2026, kFirstMonth = 1, kFirstDay = 5;

// Days since 1970-01-01 of a civil date (the proleptic Gregorian calendar), and back.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, which puts a leap day at its end: January 2026 becomes month
  // 10 of 2025, with March as 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (*m <= 2));
}
}  // namespace

int64_t SessionPlan::PlannedStart(int day, int session) const {
  const double awake = (kSleepHour - kWakeHour) * 3600.0;
  // Evenly apart, the last one ending by bedtime.
  double step = perDay_ > 1 ? (awake - minutes_ * 60) / (perDay_ - 1) : 0;
  // With 4 sessions of 8 minutes the step is (50400 - 480) / 3 = 16640 seconds, so the last starts
  // at 21:52 and ends at 22:00.
  return day * kDay + kWakeHour * 3600 + static_cast<int64_t>(step * session);
}

int64_t SessionPlan::Start(int day, int session, int64_t previousEnd) const {
  return std::max(PlannedStart(day, session), previousEnd + kLeastGap);
}

bool SessionPlan::Fits(int sessionsPerDay, double sessionMinutes) {
  return sessionsPerDay * sessionMinutes * 60 <= (kSleepHour - kWakeHour) * 3600.0;
}

std::string SessionPlan::ClockText(int64_t seconds) {
  // Expects seconds of zero or more, since division rounds towards zero; 28800 gives
  // 2026-01-05T08:00:00.
  int64_t days = DaysFromCivil(kFirstYear, kFirstMonth, kFirstDay) + seconds / kDay;
  int64_t rest = seconds % kDay;
  int y = 0, m = 0, d = 0;
  CivilFromDays(days, &y, &m, &d);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, static_cast<int>(rest / 3600),
                static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
  return text;
}

uint64_t SessionPlan::SessionSeed(uint64_t runSeed, int player, int sessionIndex) {
  // splitmix64 over the three numbers.
  uint64_t x = runSeed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(player) * 0xBF58476D1CE4E5B9ull +
               static_cast<uint64_t>(sessionIndex) * 0x94D049BB133111EBull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  return x >> 1;  // the game reads its seed as a whole number; keep it positive in any reading
}

}  // namespace balance
