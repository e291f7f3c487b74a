/*
 * Converts between calendar fields and one count of seconds starting at year 1. Building a value
 * goes through days relative to 1970 and then adds a fixed offset; reading the year, month or day
 * reverses that. Parsing and formatting use the same text layout.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <cstdio>

namespace fz {

namespace {
// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar (H. Hinnant's method).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day falls at the end: 1 March is day 0 and 29
  // February is day 365.
  y -= m <= 2;
  // Rounds down for negative years too, where plain division would round toward zero.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
  // gives 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
// The inverse of DaysFromCivil; it undoes the March-based year at the end.
void CivilFromDays(int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yy + (*m <= 2));
}
const int64_t kEpochOffset = -DaysFromCivil(1, 1, 1) * 86400;  // seconds from 0001-01-01 to 1970
}  // namespace

// Fields are not range-checked, and excess days roll over: 30 February 2023 becomes 2 March.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return FromSeconds(kEpochOffset + days * 86400 + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromUnixSeconds(int64_t u) { return FromSeconds(u + kEpochOffset); }
int64_t DateTime::ToUnixSeconds() const { return s_ - kEpochOffset; }

// The subtracted comparison turns truncation into rounding down. One second before 1970 gives 0 -
// 1 = day -1, which is 31 December 1969.
int DateTime::year() const { int y, m, d; CivilFromDays((s_ - kEpochOffset) / 86400 - ((s_ - kEpochOffset) % 86400 < 0), &y, &m, &d); return y; }
int DateTime::month() const { int y, m, d; CivilFromDays((s_ - kEpochOffset) / 86400 - ((s_ - kEpochOffset) % 86400 < 0), &y, &m, &d); return m; }
int DateTime::day() const { int y, m, d; CivilFromDays((s_ - kEpochOffset) / 86400 - ((s_ - kEpochOffset) % 86400 < 0), &y, &m, &d); return d; }

int DateTime::dayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((s_ / 86400 + 1) % 7);
}

std::string DateTime::ToString() const {
  char text[kTextRoom];
  return std::string(text, Write(text));
}

// Writes no terminating zero, so callers need the returned end. An ordinary four-digit year takes
// 19 characters.
char* DateTime::Write(char* out) const {
  return fmt::format_to_n(out, kTextRoom, "{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month(), day(), year(), hour(),
                          minute(), second())
      .out;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  int mo, d, y, h, mi, s;
  char tail;
  // The final %c catches trailing text: it would make the count 7, so only exactly 6 is accepted.
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &mo, &d, &y, &h, &mi, &s, &tail) != 6) return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || y < 1 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
    return std::nullopt;
  // The day is compared after conversion because the check above allows up to 31 in every month.
  DateTime t = FromCivil(y, mo, d, h, mi, s);
  if (t.day() != d) return std::nullopt;  // 02/30 and the like
  return t;
}

}  // namespace fz
