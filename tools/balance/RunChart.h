#pragma once
// The pictures of a run, drawn with cairo in the game's palette and font: gold, diamonds and
// forms met over play time (median line, 10-90 % band, the days marked, the milestones'
// medians numbered), the milestones on a scale of play minutes that widens the first hour,
// where the gold and the diamonds go, and the promises. Two runs side by side share every
// scale, and each panel shows the other run's median dashed.
#include <string>

#include "RunSummary.h"

namespace balance {

class RunChart {
 public:
  static bool Draw(const RunSummary& run, const std::string& file, std::string* error);
  static bool DrawCompare(const RunSummary& a, const RunSummary& b, const std::string& file, std::string* error);
};

}  // namespace balance
