/*
 * Splits a number of seconds into clock parts; 3725 gives 1, 2 and 5 and reads "01:02:05".
 */
#include "game/ui/CountdownText.h"

#include <fmt/format.h>

namespace fz {

std::string CountdownText::Format(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, secs = seconds % 60;
  if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
  return fmt::format("{:02}:{:02}", minutes, secs);
}

}  // namespace fz
