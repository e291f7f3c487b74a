// The float functions of the C library that Box2D and the engine call, computed in double
// precision and rounded once. Every build then moves the same prizes to the same places: the
// C libraries under the desktop and the browser builds round these differently in the last
// bit, which a physics world soon turns into different piles and different saves. Rounding a
// double result gives the correctly rounded float in all but vanishingly rare cases, whichever
// library computes the double. These definitions take the place of the C library's own in
// every program that links the engine (Box2D's shared library included).
#include <cmath>

extern "C" {
float sinf(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float cosf(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
void sincosf(float x, float* s, float* c) {
  *s = sinf(x);
  *c = cosf(x);
}
float atan2f(float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))); }
float expf(float x) { return static_cast<float>(std::exp(static_cast<double>(x))); }
}
