/*
 * Draws numbers from four state words filled from one seed, so the same seed and the same order of
 * calls repeat the same sequence. Fractions queued by ForceNext are used up first, and a draw
 * answered by one leaves the generator state untouched.
 */
#include "engine/core/Random.h"

namespace fz {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random(uint64_t seed) { InitState(seed); }

void Random::InitState(uint64_t seed) {
  seed_ = seed;
  uint64_t x = seed;
  // SplitMix spreads even a seed of 0 over all four words; xoshiro would stay at zero forever from
  // an all-zero state. Queued forced fractions survive reseeding.
  for (auto& v : s_) v = SplitMix(x);
}

void Random::ForceNext(double fraction) {
  forced_.push_back(fraction < 0 ? 0 : fraction > 1 ? 1 : fraction);
}

bool Random::TakeForced(double* f) {
  if (forced_.empty()) return false;
  *f = forced_.front();
  forced_.pop_front();
  return true;
}

uint64_t Random::NextU64() {
  // A fraction of 1 would scale to 2^64, which does not fit, so it maps to the largest value
  // instead.
  if (double f; TakeForced(&f)) return f >= 1 ? UINT64_MAX : static_cast<uint64_t>(f * 18446744073709551616.0);
  uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

float Random::value() {
  // 24 bits over 2^24 - 1 steps: both 0 and 1 can come out.
  constexpr double kSteps = 16777215.0;
  if (double f; TakeForced(&f)) return static_cast<float>(f);
  return static_cast<float>(static_cast<double>(NextU64() >> 40) / kSteps);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  // Returns before any draw, so equal bounds use up neither a forced fraction nor generator state.
  if (min == max) return min;
  bool reversed = max < min;
  // Worked in 64 bits because the span of two ints can exceed an int. Reversed bounds 5, 2 give lo
  // = 3 and span = 3, so 3..5.
  int64_t lo = reversed ? static_cast<int64_t>(max) + 1 : min;
  uint64_t span = static_cast<uint64_t>(reversed ? static_cast<int64_t>(min) - max
                                                 : static_cast<int64_t>(max) - min);
  if (double f; TakeForced(&f)) {
    uint64_t at = static_cast<uint64_t>(f * static_cast<double>(span));
    // A fraction of 1 lands one past the end: for 0, 10 it gives 10, pulled back to 9.
    if (at >= span) at = span - 1;
    return static_cast<int>(lo + static_cast<int64_t>(at));
  }
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  // limit is a multiple of span; values from there up would favour the low remainders, so they are
  // drawn again.
  do r = NextU64(); while (r >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

}  // namespace fz
