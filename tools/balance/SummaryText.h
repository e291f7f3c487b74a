#pragma once
// The one-screen text of a run (milestones, the end, where the money went, the promises)
// and of two runs set side by side.
#include <string>

#include "RunSummary.h"

namespace balance {

class SummaryText {
 public:
  static std::string Of(const RunSummary& s);
  static std::string Compare(const RunSummary& a, const RunSummary& b);
  // A place the bot spent at, in a designer's words ("machine refills" for the refill popup).
  static std::string PlaceName(const std::string& place);
  // "12.5" play minutes, "2h05" past two hours, "never" for kNever.
  static std::string Minutes(double m);
};

}  // namespace balance
