#pragma once
// The text of a countdown: "HH:mm:ss" while at least an hour remains, else "mm:ss", each
// part two digits. Hours count in full (a day and an hour reads "25:00:00"); a time that
// has run out reads "00:00".
#include <cstdint>
#include <string>

namespace fz {

class CountdownText {
 public:
  static std::string Format(int64_t seconds);
};

}  // namespace fz
