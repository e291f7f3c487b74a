/*
 * Writes a save by recursion over types: WriteObject opens an object and hands a Writer to
 * Impl::Fields, and each key and field given to that Writer goes to the WriteValue overload for
 * the field's type. Nested records, and the elements of lists, come back through the same
 * overloads into one SaveJsonWriter. Reading is passed on to SaveJsonReader.
 */
#include "game/data/SaveSerializer.h"

#include <cstring>
#include <type_traits>

#include "game/data/DataManager.h"
#include "game/data/SaveFields.h"
#include "game/data/SaveJsonReader.h"
#include "game/data/SaveJsonWriter.h"

namespace fz {

namespace {

using Impl = SaveSerializer::Impl;

void WriteValue(SaveJsonWriter& w, int v) { w.Int(v); }
void WriteValue(SaveJsonWriter& w, bool v) { w.Bool(v); }
void WriteValue(SaveJsonWriter& w, float v) { w.Float(static_cast<double>(v)); }
void WriteValue(SaveJsonWriter& w, const DateTime& v) {
  char text[DateTime::kTextRoom];
  // The length comes from the returned end, not from a terminator.
  w.PlainString(std::string_view(text, static_cast<size_t>(SaveSerializer::WriteDateTime(text, v) - text)));
}
// The overloads from here to Writer are declared ahead because a template finds only the names
// visible where it is written, and argument-dependent lookup does not search an unnamed namespace.
void WriteValue(SaveJsonWriter& w, const Vec3& v);
template <class E>
  requires std::is_enum_v<E>
void WriteValue(SaveJsonWriter& w, E v) {
  w.Int(static_cast<int64_t>(v));
}
template <class T>
void WriteValue(SaveJsonWriter& w, const List<T>& v);
template <class R>
void WriteValue(SaveJsonWriter& w, const std::shared_ptr<R>& v);
void WriteValue(SaveJsonWriter& w, const SpinnerSlotData& v);
void WriteValue(SaveJsonWriter& w, const PersistentModelData& v);

class Writer {
 public:
  explicit Writer(SaveJsonWriter& w) : w_(w) {}
  template <size_t N, class T>
  void operator()(const char (&key)[N], const T& field) {
    w_.PlainKey(key);
    WriteValue(w_, field);
  }

 private:
  SaveJsonWriter& w_;
};

template <class R>
void WriteObject(SaveJsonWriter& w, const R& in) {
  w.BeginObject();
  Writer wr(w);
  Impl::Fields(wr, in);
  w.EndObject();
}

void WriteValue(SaveJsonWriter& w, const Vec3& v) { WriteObject(w, v); }

template <class T>
void WriteValue(SaveJsonWriter& w, const List<T>& v) {
  // A none list becomes null, while an empty one becomes an empty array, so the two stay distinct.
  if (v.isNone()) {
    w.Null();
    return;
  }
  w.BeginArray();
  for (const T& e : v) WriteValue(w, e);
  w.EndArray();
}

template <class R>
void WriteValue(SaveJsonWriter& w, const std::shared_ptr<R>& v) {
  if (!v) {
    w.Null();
    return;
  }
  WriteObject(w, *v);
}

void WriteValue(SaveJsonWriter& w, const SpinnerSlotData& v) { WriteObject(w, v); }
void WriteValue(SaveJsonWriter& w, const PersistentModelData& v) { WriteObject(w, v); }

}  // namespace

std::string SaveSerializer::ToJson(const DataManager& data) {
  SaveJsonWriter w;
  Write(data, w);
  return w.Take();
}

void SaveSerializer::Write(const DataManager& data, SaveJsonWriter& w) {
  w.Reserve(64 << 10);  // a full player's save is about 44 KB
  WriteObject(w, data);
}

char* SaveSerializer::WriteDateTime(char* out, const DateTime& t) {
  const int year = t.year(), month = t.month(), day = t.day();
  const int hour = t.hour(), minute = t.minute(), second = t.second();
  // Outside these the general writer has the forms (a sign, a fifth year digit).
  if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || minute < 0 || second < 0)
    return t.Write(out);
  char* o = out;
  // Writes two digits, then the separator unless after is 0. The third byte is stored even then,
  // so the buffer needs one byte beyond the last digit.
  auto two = [&o](int v, char after) {
    o[0] = static_cast<char>('0' + v / 10);
    o[1] = static_cast<char>('0' + v % 10);
    o[2] = after;
    o += after ? 3 : 2;
  };
  two(month, '/');
  two(day, '/');
  // The year goes out as two pairs: 2024 gives 20 with nothing after it, then 24 and a space.
  two(year / 100, 0);
  two(year % 100, ' ');
  two(hour, ':');
  two(minute, ':');
  two(second, 0);
  return o;
}

std::unique_ptr<DataManager> SaveSerializer::FromJson(std::string_view text, std::string* error) {
  return SaveJsonReader::Read(text, error);
}

}  // namespace fz
