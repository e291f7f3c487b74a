/*
 * Works out reset prices and counts from plain numbers, clamping bad input instead of failing.
 */
#include "game/machine/MachineResetRules.h"

#include <algorithm>
#include <climits>
#include <fmt/format.h>

namespace fz {

int MachineResetRules::GoldPrice(const std::vector<int>& ladder, int countByGold) {
  if (ladder.empty()) return 1;
  const long long i = std::max(countByGold, 0);
  const long long n = static_cast<long long>(ladder.size());
  // With a ladder of 10, 20, 30, a count of 4 costs 30 * (4 - 3 + 1) = 60. The product is 64-bit,
  // so it is clamped before narrowing.
  const long long price = i < n ? ladder[static_cast<size_t>(i)] : static_cast<long long>(ladder.back()) * (i - n + 1);
  return static_cast<int>(std::clamp<long long>(price, 1, INT_MAX));
}

int MachineResetRules::VideosLeft(int maxPerDay, int countByVideo) {
  return std::max(0, std::max(maxPerDay, 0) - std::max(countByVideo, 0));
}

std::string MachineResetRules::TodayText(int videosLeft, int maxPerDay) {
  return fmt::format("Today: {}/{}", videosLeft, maxPerDay);
}

}  // namespace fz
