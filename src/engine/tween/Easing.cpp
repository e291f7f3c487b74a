/*
 * Computes eased progress from closed formulas, one per curve, and converts curves to and from
 * their names. Evaluate clamps the input and settles both end points before it picks a formula, so
 * the formulas only see values strictly between 0 and 1. Most in-out curves are built by InOut
 * from an in curve. The name table is indexed by the enum value, so both must keep the same order.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace fz {

namespace {

constexpr float kBack = 1.70158f;           // overshoot of the Back curves (about 10 %)
// InOut halves the curve, so the constant is larger to keep the same overshoot: the in curve dips
// to about -0.2, which becomes -0.1.
constexpr float kBackInOut = kBack * 1.525f;
// Multiplies 10 * t inside the sine, so one full swing takes 0.3 of the tween.
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticPeriodInOut = 2 * kPi / 4.5f;

float OutBounce(float t) {
  // n equals d squared, so the first parabola reaches exactly 1 at t = 1 / d. Each later arc is
  // the same parabola shifted to its own low point, such as 0.75 at t = 1.5 / d, and meets its
  // neighbours at 1.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out curves are the in curve on the first half and its mirror on the second.
template <class F>
float InOut(float t, F in) {
  // For a quadratic in curve, t = 0.75 gives 1 - in(0.5) / 2 = 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

constexpr const char* kNames[] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// Checks the number of names only; a swapped pair would still compile and give the wrong curve for
// a name.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(Ease::Count));

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  t = math::Clamp01(t);
  // The end points are exact for every curve, so a finished tween lands on its target.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return Pow(t, 2);
    case Ease::OutQuad: return 1 - Pow(1 - t, 2);
    case Ease::InOutQuad: return InOut(t, [](float x) { return Pow(x, 2); });
    case Ease::InCubic: return Pow(t, 3);
    case Ease::OutCubic: return 1 - Pow(1 - t, 3);
    case Ease::InOutCubic: return InOut(t, [](float x) { return Pow(x, 3); });
    case Ease::InQuart: return Pow(t, 4);
    case Ease::OutQuart: return 1 - Pow(1 - t, 4);
    case Ease::InOutQuart: return InOut(t, [](float x) { return Pow(x, 4); });
    case Ease::InQuint: return Pow(t, 5);
    case Ease::OutQuint: return 1 - Pow(1 - t, 5);
    case Ease::InOutQuint: return InOut(t, [](float x) { return Pow(x, 5); });
    // At t = 0 this alone would give 2^-10, about 0.001, which is why the exact 0 is returned
    // earlier.
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return InOut(t, [](float x) { return std::pow(2.0f, 10 * x - 10); });
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - Pow(t - 1, 2));
    case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: { float u = t - 1; return 1 + (kBack + 1) * u * u * u + kBack * u * u; }
    case Ease::InOutBack:
      return InOut(t, [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; });
    case Ease::InElastic:
      // The shift of 10.75 brings the sine to -1 at t = 1, since -0.75 * 2 * pi / 3 is -pi / 2, so
      // the curve climbs to 1 there.
      return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
    case Ease::InOutElastic:
      return InOut(t, [](float x) {
        return -std::pow(2.0f, 10 * x - 10) * std::sin((10 * x - 11.125f) * kElasticPeriodInOut);
      });
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    case Ease::Count: break;
  }
  return t;
}

const char* Easing::Name(Ease ease) {
  auto i = static_cast<size_t>(ease);
  // A value outside the enum reads as "Linear" instead of indexing past the table.
  return i < static_cast<size_t>(Ease::Count) ? kNames[i] : "Linear";
}

bool Easing::FromName(std::string_view name, Ease* out) {
  for (size_t i = 0; i < static_cast<size_t>(Ease::Count); ++i) {
    // The match is exact and case-sensitive: "outquad" is not found.
    if (name == kNames[i]) {
      *out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace fz
