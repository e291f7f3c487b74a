#pragma once
// Decimal text of doubles: the shortest digits that read back to the same double, and the
// reading of such text, with the results std::to_chars and std::from_chars give. Some
// standard libraries (the browser build's) lack the floating-point forms of those; there the
// portable forms below stand in, and the tests hold them to the standard library's results.
#include <charconv>

namespace fz {

class FloatChars {
 public:
  // v = (negative ? -1 : 1) * 0.d1d2...dn * 10^(exponent + 1): digits[0] is the first
  // significant digit, exponent its power of ten. Zero is the single digit '0', exponent 0.
  struct Digits {
    char digits[17];
    int count = 0;
    int exponent = 0;
    bool negative = false;
  };

  // The shortest digits that read back as v (finite), the nearest to v among those.
  static Digits Shortest(double v);
  static Digits ShortestPortable(double v);

  // Reads "[-]digits[.digits][(e|E)[+|-]digits]", "inf", "infinity" or "nan[(chars)]" (any case)
  // at first, as std::from_chars in its general format: a value that rounds to zero or to
  // infinity is out of range and leaves value as it was.
  static std::from_chars_result Read(const char* first, const char* last, double& value);
  static std::from_chars_result ReadPortable(const char* first, const char* last, double& value);
};

}  // namespace fz
