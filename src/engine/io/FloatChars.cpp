#include "engine/io/FloatChars.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace fz {

namespace {

// The digits of "-d.ddde+XX" (snprintf's or to_chars' scientific form).
FloatChars::Digits FromScientific(const char* p, const char* end) {
  FloatChars::Digits d;
  d.negative = *p == '-';
  if (d.negative) ++p;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') d.digits[d.count++] = *p;
  ++p;
  bool expNegative = *p == '-';
  int e = 0;
  for (++p; p < end; ++p) e = e * 10 + (*p - '0');
  d.exponent = expNegative ? -e : e;
  return d;
}

bool ReadsBack(const FloatChars::Digits& d, double v) {
  char text[40];
  int n = std::snprintf(text, sizeof text, "%s0.%.*se%d", d.negative ? "-" : "", d.count, d.digits, d.exponent + 1);
  return n > 0 && std::strtod(text, nullptr) == v;
}

// The digits one unit in the last place up or down (9.99 up is 10.0, 1.00 down is 0.999).
FloatChars::Digits Step(FloatChars::Digits d, int direction) {
  int i = d.count - 1;
  if (direction > 0) {
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits[0] = '1';
      ++d.exponent;
    }
  } else {
    while (i >= 0 && d.digits[i] == '0') d.digits[i--] = '9';
    if (i >= 0) --d.digits[i];
    if (d.digits[0] == '0' && d.count > 1) {  // 1.00 -> 0.999: one digit fewer before the point
      std::memmove(d.digits, d.digits + 1, static_cast<size_t>(d.count - 1));
      d.digits[d.count - 1] = '9';
      --d.exponent;
    }
  }
  return d;
}

bool StartsWith(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p)
    if (p >= last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
  return true;
}

}  // namespace

FloatChars::Digits FloatChars::ShortestPortable(double v) {
  // At each length, the nearest decimal of that many digits (snprintf rounds exactly) and its
  // neighbour on v's other side are the only ones that can read back as v: near a power of two
  // the interval that reads back is narrower below than above, so the nearer one can miss where
  // the other hits. A length that works still works with one digit more (a trailing zero), so
  // the shortest is found by halving.
  auto at = [v](int count, Digits* out) {
    char text[40];
    int n = std::snprintf(text, sizeof text, "%.*e", count - 1, v);
    Digits nearest = FromScientific(text, text + n);
    double back = std::strtod(text, nullptr);
    if (back == v) return *out = nearest, true;
    Digits other = Step(nearest, (back < v) == !nearest.negative ? 1 : -1);
    if (other.count == count && ReadsBack(other, v)) return *out = other, true;
    return false;
  };
  Digits found;
  int lo = 1, hi = 17;
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (at(mid, &found)) hi = mid;
    else lo = mid + 1;
  }
  at(lo, &found);
  return found;
}

FloatChars::Digits FloatChars::Shortest(double v) {
#if defined(__cpp_lib_to_chars)
  char text[40];
  char* end = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific).ptr;
  return FromScientific(text, end);
#else
  return ShortestPortable(v);
#endif
}

std::from_chars_result FloatChars::ReadPortable(const char* first, const char* last, double& value) {
  const char* p = first;
  bool negative = p < last && *p == '-';
  if (negative) ++p;
  if (StartsWith(p, last, "inf")) {
    p += StartsWith(p, last, "infinity") ? 8 : 3;
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return {p, std::errc()};
  }
  if (StartsWith(p, last, "nan")) {
    p += 3;
    if (p < last && *p == '(') {
      const char* q = p + 1;
      while (q < last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      if (q < last && *q == ')') p = q + 1;
    }
    value = negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    return {p, std::errc()};
  }
  auto digit = [&](const char* q) { return q < last && *q >= '0' && *q <= '9'; };
  bool nonZero = false, any = false;
  for (; digit(p); ++p) any = true, nonZero |= *p != '0';
  if (p < last && *p == '.') {
    const char* q = p + 1;
    bool after = false;
    for (; digit(q); ++q) after = true, nonZero |= *q != '0';
    if (any || after) p = q;
    any |= after;
  }
  if (!any) return {first, std::errc::invalid_argument};
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    if (digit(q)) {
      while (digit(q)) ++q;
      p = q;
    }
  }
  std::string text(first, p);
  double v = std::strtod(text.c_str(), nullptr);
  if (std::isinf(v) || (v == 0 && nonZero)) return {p, std::errc::result_out_of_range};
  value = v;
  return {p, std::errc()};
}

std::from_chars_result FloatChars::Read(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return ReadPortable(first, last, value);
#endif
}

}  // namespace fz
