#include "game/data/SaveJsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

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
  // The shortest digits come from to_chars as "d[.ddd]e[+-]XX"; re-lay them out.
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
  bool negative = !sci.empty() && sci[0] == '-';
  if (negative) sci.remove_prefix(1);
  size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  int exp10 = std::atoi(std::string(sci.substr(e + 1)).c_str());

  size_t start = out.size();
  if (negative) out += '-';
  if (exp10 > -5 && exp10 <= 14) {
    if (exp10 < 0) {
      out += "0.";
      out.append(static_cast<size_t>(-exp10 - 1), '0');
      out += digits;
    } else {
      size_t whole = static_cast<size_t>(exp10) + 1;
      if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
      } else {
        out.append(digits, 0, whole);
        out += '.';
        out.append(digits, whole, std::string::npos);
      }
    }
  } else {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += exp10 < 0 ? '-' : '+';
    int a = std::abs(exp10);
    if (a < 10) out += '0';
    out += std::to_string(a);
  }
  if (out.find_first_of(".E", start) == std::string::npos) out += ".0";
}

}  // namespace fz
