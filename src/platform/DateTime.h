#pragma once
// A local calendar date and time to the second (no time zone kept), as the save file and the
// game's timers use them. Stored as seconds since 0001-01-01 00:00:00.
#include <cstdint>
#include <optional>
#include <string>

namespace fz {

class DateTime {
 public:
  constexpr DateTime() = default;
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static constexpr DateTime FromSeconds(int64_t s) { DateTime d; d.s_ = s; return d; }
  // Seconds since the Unix epoch, read as local calendar time by the caller.
  static DateTime FromUnixSeconds(int64_t unixSeconds);
  int64_t ToUnixSeconds() const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>((s_ / 3600) % 24); }
  int minute() const { return static_cast<int>((s_ / 60) % 60); }
  int second() const { return static_cast<int>(s_ % 60); }
  int dayOfWeek() const;  // 0 Sunday .. 6 Saturday
  DateTime Date() const { return FromSeconds(s_ - s_ % 86400); }  // midnight of its day
  constexpr int64_t seconds() const { return s_; }

  DateTime AddSeconds(double s) const { return FromSeconds(s_ + static_cast<int64_t>(s)); }
  DateTime AddDays(int d) const { return FromSeconds(s_ + int64_t{86400} * d); }
  // this minus other, in seconds.
  constexpr int64_t SecondsSince(DateTime other) const { return s_ - other.s_; }

  // "MM/dd/yyyy HH:mm:ss"
  std::string ToString() const;
  // The same text written at out, which has room for kTextRoom bytes; returns its end.
  static constexpr size_t kTextRoom = 32;
  char* Write(char* out) const;
  static std::optional<DateTime> Parse(const std::string& text);

  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t s_ = 0;
};

}  // namespace fz
