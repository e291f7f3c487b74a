/*
 * Compares a portable conversion between doubles and decimal text with the standard library's
 * to_chars and from_chars. One table of difficult and random doubles feeds both directions: its
 * values are written as shortest digits, and a sample of them is turned into strings to be read
 * back. Each test counts all mismatches but prints only the first ten, so a broken algorithm does
 * not flood the log.
 */
#include "engine/io/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace fz {
namespace {

// The decimal point is implied after the first digit: -12.5 has the digits 125 and the exponent 1
// and gives "-125e1".
std::string Text(const FloatChars::Digits& d) {
  return std::string(d.negative ? "-" : "") + std::string(d.digits, static_cast<size_t>(d.count)) + "e" +
         std::to_string(d.exponent);
}

// Takes the library's scientific text apart into the same form, so "-1.25e+01" also ends as
// "-125e1". The value must be finite, since the digit loop stops only at an 'e'.
std::string Native(double v) {
  char buf[40];
  char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
  FloatChars::Digits d;
  const char* p = buf;
  if (*p == '-') d.negative = true, ++p;
  for (; *p != 'e'; ++p)
    if (*p != '.') d.digits[d.count++] = *p;
  d.exponent = std::stoi(std::string(p + 1, static_cast<const char*>(end)));
  return Text(d);
}

// Doubles where shortest digits go wrong: powers of two and their neighbours (the interval that
// reads back is lopsided there), powers of ten, the ends of the range, whole numbers past 2^53,
// floats widened to double (what the save holds), short decimals, random bit patterns.
std::vector<double> Table() {
  std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 5e-324, 1e-323,
                           2.2250738585072009e-308, 2.2250738585072014e-308, 1.7976931348623157e308,
                           9007199254740993.0, 1e23, 8.41e21, 5e-310, 123456789012345678.0};
  for (int e = -1074; e <= 1023; ++e) {
    double p = std::ldexp(1.0, e);
    // At the top end 2 * p is infinity, which still serves as a direction for nextafter.
    v.insert(v.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), -p});
  }
  for (int e = -323; e <= 308; ++e) {
    double p = std::pow(10.0, e);
    v.insert(v.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 10 * p)});
  }
  for (int i = 0; i < 20000; ++i) v.push_back(i / 100.0), v.push_back(-i / 8.0), v.push_back(i * 1e-7);
  // A fixed seed repeats the same bit patterns in each run, so a failure can be reproduced.
  std::mt19937_64 rng(20240611);
  std::uniform_real_distribution<float> screen(-2000.0f, 2000.0f);
  for (int i = 0; i < 60000; ++i) v.push_back(static_cast<double>(screen(rng)));
  for (int i = 0; i < 60000; ++i) v.push_back(static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(rng()))));
  for (int i = 0; i < 100000; ++i) v.push_back(std::bit_cast<double>(rng()));
  // Random bits also form infinities and NaNs, which have no digits to compare.
  std::erase_if(v, [](double x) { return !std::isfinite(x); });
  return v;
}

TEST(FloatChars, PortableShortestDigitsMatchTheStandardLibraryOverALargeTable) {
  int wrong = 0;
  for (double v : Table()) {
    std::string mine = Text(FloatChars::ShortestPortable(v)), want = Native(v);
    if (mine != want && ++wrong <= 10) ADD_FAILURE() << std::hexfloat << v << ": " << mine << " instead of " << want;
  }
  EXPECT_EQ(wrong, 0);
}

TEST(FloatChars, PortableReadingMatchesTheStandardLibrary) {
  // Besides the values, these probe where reading stops: "1e+" is 1 with the 'e' left over, "0x10"
  // is 0 with the 'x' left over, and "+1" is refused.
  std::vector<std::string> texts = {
      "0", "-0", "1", "1.", ".5", "-.5", ".", "-", "", "+1", "e5", "1e", "1e+", "1e-", "1E5", "1e+5x", "0x10",
      "00012", "1.5.5", "12abc", "inf", "-Infinity", "INFINITE", "infin", "nan", "-nan", "nan(123)", "NaN(abc",
      "nan()", "nan(a_b)", "1e-400", "1e400", "-1e-330", "4.9e-324", "2e-324", "2.5e-324", "2.4703282292062328e-324",
      "2.4703282292062327e-324", "1e-320", "1.7976931348623157e308", "1.7976931348623158e308",
      "1.7976931348623159e308", "0.000000000000000000000000000000000000001e39",
      "100000000000000000000000000000000000000000000000000000000000000000000000000e-70",
      "9007199254740993", "9007199254740993.0000000000000000000000001", "2.00000000000000011102230246251565404"};
  std::mt19937_64 rng(7);
  for (double v : Table()) {
    if (rng() % 4) continue;
    char buf[40];
    texts.push_back(std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr));
    texts.push_back(std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3).ptr));
    // Twenty digits are more than the 17 that identify a double, so the reader has to round them.
    texts.push_back(std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 19).ptr));
  }
  int wrong = 0;
  for (const std::string& t : texts) {
    // from_chars leaves its target alone on failure; starting both from the same odd value shows
    // whether the portable reader does too.
    double mine = -7, want = -7;
    auto a = FloatChars::ReadPortable(t.data(), t.data() + t.size(), mine);
    auto b = std::from_chars(t.data(), t.data() + t.size(), want);
    // Comparing bits tells -0 from 0, which == would not; any NaN matches any other because
    // payloads may differ.
    bool same = a.ec == b.ec && a.ptr == b.ptr &&
                (std::bit_cast<uint64_t>(mine) == std::bit_cast<uint64_t>(want) || (std::isnan(mine) && std::isnan(want)));
    if (!same && ++wrong <= 10)
      ADD_FAILURE() << "'" << t << "': read " << mine << " (" << static_cast<int>(a.ec) << ", " << a.ptr - t.data()
                    << " used), want " << want << " (" << static_cast<int>(b.ec) << ", " << b.ptr - t.data() << ")";
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace fz
