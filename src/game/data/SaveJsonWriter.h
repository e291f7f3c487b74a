#pragma once
// Writes the save file's JSON: compact (no spaces or line breaks), keys in the order they
// are given, and numbers in the save file's own forms. Floats are written as the shortest
// decimal text that reads back to the same double, so a float survives the round trip bit
// for bit; see FloatText for the layout.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fz {

class SaveJsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The next value belongs to this key (inside an object).
  void Key(std::string_view name);
  // A key known when the game is built, with nothing to escape (a field's name): written
  // whole, its length known.
  template <size_t N>
  void PlainKey(const char (&name)[N]) {
    char* at = Room(N + 3);
    size_t n = needComma_ ? 1 : 0;
    at[0] = ',';
    at[n] = '"';
    std::memcpy(at + n + 1, name, N - 1);
    at[n + N] = '"';
    at[n + N + 1] = ':';
    used_ += n + N + 2;
    needComma_ = false;
  }
  void Int(int64_t v) {
    char* at = Room(25);
    *at = ',';
    at += needComma_ ? 1 : 0;
    used_ = static_cast<size_t>(std::to_chars(at, at + 24, v).ptr - out_.data());
    needComma_ = true;
  }
  void Bool(bool v);
  // A float widened to double, or a double; a value that is not finite is written as 0.0.
  void Float(double v) {
    char* at = Room(kFloatRoom + 1);
    *at = ',';
    if (needComma_) ++at, ++used_;
    needComma_ = true;
    if (rememberFloats_) {
      if (floatsWritten_ == floats_.size()) floats_.emplace_back();
      const FloatSlot& slot = floats_[floatsWritten_++];
      if (slot.length != 0 && slot.bits == Bits(v)) {
        // The whole slot is copied (a fixed size is one move); only its length counts.
        std::memcpy(at, slot.text, sizeof slot.text);
        used_ += slot.length;
        return;
      }
    }
    FloatWorkedOut(at, v);
  }
  void String(std::string_view s);
  // A text with nothing to escape (a date-time).
  void PlainString(std::string_view s) {
    BeforeValue();
    char* at = Room(s.size() + 2);
    at[0] = '"';
    std::memcpy(at + 1, s.data(), s.size());
    at[s.size() + 1] = '"';
    used_ += s.size() + 2;
    needComma_ = true;
  }
  void Null();

  // Room for a text of this many bytes, so a whole save is written without growing.
  void Reserve(size_t bytes);
  // From now on the text of each float written is remembered, so that a writer kept from
  // save to save copies the text of a value it wrote before instead of working it out again
  // (most of a save's floats are the same from one save to the next).
  void RememberFloats();
  // Starts a new text; what was remembered stays.
  void Restart() {
    used_ = 0;
    needComma_ = false;
    floatsWritten_ = 0;
  }
  // Takes back a text given by Take, as room for the next one.
  void Adopt(std::string&& buffer) {
    if (buffer.capacity() > out_.capacity()) out_ = std::move(buffer);
    out_.resize(out_.capacity());
    Restart();
  }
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
  // A double's bits (the browser build's library has no std::bit_cast).
  static uint64_t Bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  }
  // Room for n more bytes at the end of the text: where they go.
  char* Room(size_t n) {
    if (used_ + n > out_.size()) Grow(n);
    return out_.data() + used_;
  }
  void Grow(size_t n);
  void Put(char c) { *Room(1) = c, ++used_; }
  void Put(std::string_view s);
  void Open(char c) {
    char* at = Room(2);
    at[0] = ',';
    size_t n = needComma_ ? 1 : 0;
    at[n] = c;
    used_ += n + 1;
    needComma_ = false;
  }
  void Close(char c) {
    Put(c);
    needComma_ = true;
  }
  void BeforeValue() {
    if (needComma_) Put(',');
  }
  void AppendQuoted(std::string_view s);
  // Writes v's text at at (the place after the comma), remembered in the slot just taken.
  void FloatWorkedOut(char* at, double v);

  // Remembered float texts, by the order in which floats are written: a save that writes
  // the same value where the last one did copies its text; the value met first there
  // takes the place over. So an unchanged save is read through in order, and a list that
  // grew costs what it costs without remembering, from there on.
  struct FloatSlot {
    uint64_t bits = 0;
    char text[23];
    uint8_t length = 0;  // 0: empty
  };

  // The text is written into a buffer longer than it, then cut to length by Take: whole
  // values go in by pointer, not by string appends.
  std::string out_;
  size_t used_ = 0;
  bool needComma_ = false;
  bool rememberFloats_ = false;
  std::vector<FloatSlot> floats_;
  size_t floatsWritten_ = 0;  // in this text
};

}  // namespace fz
