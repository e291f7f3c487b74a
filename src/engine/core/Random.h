#pragma once
// The one source of randomness (xoshiro256**), seedable so that a run can be replayed.
// Float draws include both ends; whole-number draws from a to b give a .. b-1. A scripted run
// may fix the next draws: each forced fraction (0..1) is where that draw falls in its range.
#include <cstddef>
#include <cstdint>
#include <deque>

namespace fz {

class Random {
 public:
  explicit Random(uint64_t seed = 20261223);
  void InitState(uint64_t seed);
  uint64_t seed() const { return seed_; }

  uint64_t NextU64();
  float value();                  // 0..1, both included
  float Range(float min, float max);  // min..max, both included
  int Range(int min, int max);    // min..max-1; min when equal; (max, min] when reversed
  // The next draws, in order, fall at these fractions of their ranges (clamped to 0..1).
  void ForceNext(double fraction);
  std::size_t forcedLeft() const { return forced_.size(); }

 private:
  uint64_t s_[4];
  uint64_t seed_;
  std::deque<double> forced_;
  bool TakeForced(double* f);
};

}  // namespace fz
