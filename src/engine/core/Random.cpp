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
  for (auto& v : s_) v = SplitMix(x);
}

uint64_t Random::NextU64() {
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
  return static_cast<float>(static_cast<double>(NextU64() >> 40) / kSteps);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  if (min == max) return min;
  bool reversed = max < min;
  int64_t lo = reversed ? static_cast<int64_t>(max) + 1 : min;
  uint64_t span = static_cast<uint64_t>(reversed ? static_cast<int64_t>(min) - max
                                                 : static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = NextU64(); while (r >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

}  // namespace fz
