/*
 * Reports seconds since construction from the steady clock, which changes to the system time do
 * not move.
 */
#include "engine/core/SteadyTimeSource.h"

#include <chrono>

namespace fz {

namespace {
long long NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SteadyTimeSource::SteadyTimeSource() : startNanos_(NowNanos()) {}
// Subtracts whole nanoseconds before converting to double, so a large clock reading costs no
// precision.
double SteadyTimeSource::Seconds() const { return (NowNanos() - startNanos_) * 1e-9; }

}  // namespace fz
