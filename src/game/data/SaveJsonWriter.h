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

  // Room for a text of this many bytes, so a whole save is written without growing.
  void Reserve(size_t bytes);
  std::string text() const { return out_.substr(0, used_); }
  std::string Take() {
    out_.resize(used_);
    used_ = 0;
    return std::move(out_);
  }

  // Shortest round-trip text in invariant form: fixed notation while the decimal exponent
  // is above -5 and at most 14 ("0.0001", "123.5"), otherwise a mantissa, "E", a sign and
  // at least two exponent digits ("1E-05", "1.5E+15"); ".0" is appended when the text has
  // neither '.' nor 'E' ("1.0").
  static std::string FloatText(double v);
  static void AppendFloat(std::string& out, double v);
  // Writes the float's text at out (room for kFloatRoom bytes); returns its end.
  static constexpr size_t kFloatRoom = 32;
  static char* WriteFloat(char* out, double v);

 private:
  // Room for n more bytes at the end of the text: where they go.
  char* Room(size_t n) {
    if (used_ + n > out_.size()) Grow(n);
    return out_.data() + used_;
  }
  void Grow(size_t n);
  void Put(char c) { *Room(1) = c, ++used_; }
  void Put(std::string_view s);
  void Open(char c);
  void Close(char c);
  void BeforeValue();
  void AppendQuoted(std::string_view s);

  // The text is written into a buffer longer than it, then cut to length by Take: whole
  // values go in by pointer, not by string appends.
  std::string out_;
  size_t used_ = 0;
  bool needComma_ = false;
};

}  // namespace fz
