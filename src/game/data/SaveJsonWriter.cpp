/*
 * Builds JSON text in a growing buffer, where used_ marks the end of the text and the rest is
 * spare room. Each write gets space from Room, fills it and moves used_ on, while needComma_
 * carries from call to call whether a comma is due. Nesting and key order are up to the caller, as
 * nothing here checks them.
 */
#include "game/data/SaveJsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace fz {

// Resizes instead of reserving capacity, since Room compares against the buffer's size. A smaller
// request leaves the buffer as it is.
void SaveJsonWriter::Reserve(size_t bytes) {
  if (out_.size() < bytes) out_.resize(bytes);
}

void SaveJsonWriter::Grow(size_t n) { out_.resize(std::max(out_.size() * 2, used_ + n + 256)); }

void SaveJsonWriter::Put(std::string_view s) {
  std::memcpy(Room(s.size()), s.data(), s.size());
  used_ += s.size();
}

void SaveJsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendQuoted(name);
  Put(':');
  needComma_ = false;
}

void SaveJsonWriter::Bool(bool v) {
  BeforeValue();
  Put(v ? "true" : "false");
  needComma_ = true;
}

void SaveJsonWriter::RememberFloats() { rememberFloats_ = true; }

static_assert(SaveJsonWriter::kFloatRoom >= 23, "a remembered float text is copied whole");

// Float has already taken the slot and moved floatsWritten_ on, hence the - 1. A sign, 17 digits,
// a point and "E-308" make 24 bytes, one more than a slot holds; such a text leaves the slot empty
// and is worked out again next time.
void SaveJsonWriter::FloatWorkedOut(char* at, double v) {
  const size_t length = static_cast<size_t>(WriteFloat(at, v) - at);
  if (rememberFloats_) {
    FloatSlot& slot = floats_[floatsWritten_ - 1];
    if (length <= sizeof slot.text) {
      std::memcpy(slot.text, at, sizeof slot.text);
      slot.bits = Bits(v);
      slot.length = static_cast<uint8_t>(length);
    } else {
      slot.length = 0;
    }
  }
  used_ += length;
}

void SaveJsonWriter::Null() {
  BeforeValue();
  Put("null");
  needComma_ = true;
}

void SaveJsonWriter::String(std::string_view s) {
  BeforeValue();
  AppendQuoted(s);
  needComma_ = true;
}

void SaveJsonWriter::AppendQuoted(std::string_view s) {
  // Keys and date-times need no escapes: taken whole.
  bool plain = true;
  // Bytes from 0x80 up count as plain, so UTF-8 passes through unchanged.
  for (char c : s) plain &= c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
  if (plain) {
    char* at = Room(s.size() + 2);
    at[0] = '"';
    std::memcpy(at + 1, s.data(), s.size());
    at[s.size() + 1] = '"';
    used_ += s.size() + 2;
    return;
  }
  Put('"');
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      Put('\\');
      Put(c);
    } else if (u < 0x20) {
      static const char* hex = "0123456789abcdef";
      Put("\\u00");
      Put(hex[u >> 4]);
      Put(hex[u & 15]);
    } else {
      Put(c);
    }
  }
  Put('"');
}

std::string SaveJsonWriter::FloatText(double v) {
  std::string s;
  AppendFloat(s, v);
  return s;
}

void SaveJsonWriter::AppendFloat(std::string& out, double v) {
  char buf[kFloatRoom];
  out.append(buf, WriteFloat(buf, v));
}

char* SaveJsonWriter::WriteFloat(char* o, double v) {
  // JSON has no form for these; the reader never lets one in, so only a fault in memory
  // could produce one, and a readable file is worth more than the garbage value.
  if (!std::isfinite(v)) {
    std::memcpy(o, "0.0", 3);
    return o + 3;
  }
  // signbit also catches -0.0, which v < 0 would miss, so it is written as "-0.0".
  if (std::signbit(v)) {
    *o++ = '-';
    v = -v;
  }
  // The shortest digits that read back to v (Dragonbox), at most 17 of them.
  char digits[24];
  int n = 1, exp10 = 0;
  if (v == 0) {
    digits[0] = '0';
  } else {
    auto dec = fmt::detail::dragonbox::to_decimal(v);
    uint64_t sig = dec.significand;
    int exponent = dec.exponent;
    // Trailing zeros move into the exponent: 1500 ends as digits 15 with exponent 2, so n is 2 and
    // exp10, the first digit's power of ten, is 3.
    while (sig % 10 == 0) {
      sig /= 10;
      ++exponent;
    }
    n = static_cast<int>(std::to_chars(digits, digits + sizeof digits, sig).ptr - digits);
    exp10 = exponent + n - 1;
  }
  if (exp10 > -5 && exp10 <= 14) {
    if (exp10 < 0) {
      std::memcpy(o, "0.0000", static_cast<size_t>(1 - exp10));  // "0." and the zeros after it
      o += 1 - exp10;
      std::memcpy(o, digits, static_cast<size_t>(n));
      return o + n;
    }
    // Digits before the point: 123.5 has digits 1235 and whole 3, so they are split; 1500 has
    // digits 15 and whole 4, so two zeros are filled in.
    int whole = exp10 + 1;
    if (n > whole) {
      std::memcpy(o, digits, static_cast<size_t>(whole));
      o[whole] = '.';
      std::memcpy(o + whole + 1, digits + whole, static_cast<size_t>(n - whole));
      return o + n + 1;
    }
    std::memcpy(o, digits, static_cast<size_t>(n));
    std::memset(o + n, '0', static_cast<size_t>(whole - n));
    o += whole;
    std::memcpy(o, ".0", 2);  // no '.' and no 'E' of its own
    return o + 2;
  }
  *o++ = digits[0];
  if (n > 1) {
    *o++ = '.';
    std::memcpy(o, digits + 1, static_cast<size_t>(n - 1));
    o += n - 1;
  }
  *o++ = 'E';
  *o++ = exp10 < 0 ? '-' : '+';
  int a = exp10 < 0 ? -exp10 : exp10;
  if (a < 10) *o++ = '0';
  return std::to_chars(o, o + 4, a).ptr;
}

}  // namespace fz
