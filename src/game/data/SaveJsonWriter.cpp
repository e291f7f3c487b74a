#include "game/data/SaveJsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/io/FloatChars.h"

namespace fz {

void SaveJsonWriter::BeforeValue() {
  if (needComma_) out_ += ',';
}

void SaveJsonWriter::Open(char c) {
  BeforeValue();
  out_ += c;
  needComma_ = false;
}

void SaveJsonWriter::Close(char c) {
  out_ += c;
  needComma_ = true;
}

void SaveJsonWriter::Key(std::string_view name) {
  BeforeValue();
  needComma_ = false;
  String(name);
  out_ += ':';
  needComma_ = false;
}

void SaveJsonWriter::Int(int64_t v) {
  BeforeValue();
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
  needComma_ = true;
}

void SaveJsonWriter::Bool(bool v) {
  BeforeValue();
  out_ += v ? "true" : "false";
  needComma_ = true;
}

void SaveJsonWriter::Float(double v) {
  BeforeValue();
  AppendFloat(out_, v);
  needComma_ = true;
}

void SaveJsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  needComma_ = true;
}

void SaveJsonWriter::String(std::string_view s) {
  BeforeValue();
  out_ += '"';
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += c;
    } else if (u < 0x20) {
      static const char* hex = "0123456789abcdef";
      out_ += "\\u00";
      out_ += hex[u >> 4];
      out_ += hex[u & 15];
    } else {
      out_ += c;
    }
  }
  out_ += '"';
  needComma_ = true;
}

std::string SaveJsonWriter::FloatText(double v) {
  std::string s;
  AppendFloat(s, v);
  return s;
}

void SaveJsonWriter::AppendFloat(std::string& out, double v) {
  // JSON has no form for these; the reader never lets one in, so only a fault in memory
  // could produce one, and a readable file is worth more than the garbage value.
  if (!std::isfinite(v)) {
    out += "0.0";
    return;
  }
  FloatChars::Digits d = FloatChars::Shortest(v);
  const char* digits = d.digits;
  int n = d.count;
  int exp10 = d.exponent;
  bool negative = d.negative;

  char buf[48];
  char* o = buf;
  if (negative) *o++ = '-';
  bool hasPointOrE = true;
  if (exp10 > -5 && exp10 <= 14) {
    if (exp10 < 0) {
      *o++ = '0';
      *o++ = '.';
      for (int i = 0; i < -exp10 - 1; ++i) *o++ = '0';
      for (int i = 0; i < n; ++i) *o++ = digits[i];
    } else {
      int whole = exp10 + 1;
      for (int i = 0; i < whole; ++i) *o++ = i < n ? digits[i] : '0';
      if (n > whole) {
        *o++ = '.';
        for (int i = whole; i < n; ++i) *o++ = digits[i];
      } else {
        hasPointOrE = false;
      }
    }
  } else {
    *o++ = digits[0];
    if (n > 1) {
      *o++ = '.';
      for (int i = 1; i < n; ++i) *o++ = digits[i];
    }
    *o++ = 'E';
    *o++ = exp10 < 0 ? '-' : '+';
    int a = exp10 < 0 ? -exp10 : exp10;
    if (a < 10) *o++ = '0';
    o = std::to_chars(o, buf + sizeof buf, a).ptr;
  }
  if (!hasPointOrE) {
    *o++ = '.';
    *o++ = '0';
  }
  out.append(buf, o);
}

}  // namespace fz
