#pragma once
// The numbers of the machine reset: the gold price of the day's n-th gold reset, the video
// resets left today, the popup's texts and the next local midnight. Pure.
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace fz {

class MachineResetRules {
 public:
  // Entry `countByGold` of the ladder, beyond its end the last entry times how far beyond.
  // A negative count (a damaged save) counts as 0; the price is at least 1 and never
  // overflows (an empty ladder costs 1).
  static int GoldPrice(const std::vector<int>& ladder, int countByGold);
  // Video resets still allowed today, never below 0.
  static int VideosLeft(int maxPerDay, int countByVideo);
  // "Today: {0}/{1}".
  static std::string TodayText(int videosLeft, int maxPerDay);
  // The date part of now plus one day.
  static DateTime NextMidnight(DateTime now) { return now.Date().AddDays(1); }
};

}  // namespace fz
