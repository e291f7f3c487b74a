#pragma once
// Writes the save file's JSON: compact (no spaces or line breaks), keys in the order they
// are given, and numbers in the save file's own forms. Floats are written as the shortest
// decimal text that reads back to the same double, so a float survives the round trip bit
// for bit; see FloatText for the layout.
#include <cstdint>
#include <string>
#include <string_view>

namespace fz {

class SaveJsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The next value belongs to this key (inside an object).
  void Key(std::string_view name);
  void Int(int64_t v);
  void Bool(bool v);
  // A float widened to double, or a double; a value that is not finite is written as 0.0.
  void Float(double v);
  void String(std::string_view s);
  void Null();

  const std::string& text() const { return out_; }
  std::string Take() { return std::move(out_); }

  // Shortest round-trip text in invariant form: fixed notation while the decimal exponent
  // is above -5 and at most 14 ("0.0001", "123.5"), otherwise a mantissa, "E", a sign and
  // at least two exponent digits ("1E-05", "1.5E+15"); ".0" is appended when the text has
  // neither '.' nor 'E' ("1.0").
  static std::string FloatText(double v);
  static void AppendFloat(std::string& out, double v);

 private:
  void Open(char c);
  void Close(char c);
  void BeforeValue();

  std::string out_;
  bool needComma_ = false;
};

}  // namespace fz
