#include "game/data/SaveJsonReader.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

#include "engine/io/Json.h"
#include "game/data/DataManager.h"
#include "game/data/SaveFields.h"

namespace fz {

namespace {

using nlohmann::json;

enum class Kind { Null, Object, Array, String, Flag, Decimal, Whole };

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Null: return "null";
    case Kind::Object: return "an object";
    case Kind::Array: return "an array";
    case Kind::String: return "a string";
    case Kind::Flag: return "a flag";
    case Kind::Decimal: return "a decimal number";
    case Kind::Whole: return "a whole number";
  }
  return "something else";
}

// One scalar value of the text.
struct Scalar {
  Kind kind;
  bool flag = false;
  int64_t whole = 0;      // number_integer
  uint64_t positive = 0;  // number_unsigned
  bool isPositive = false;
  double decimal = 0;
  const std::string* text = nullptr;
};

class SaxReader;

// How a place of one C++ type takes the next value: a scalar, or the start of an object or
// an array (which pushes a frame). False when the value is of the wrong kind (the reader
// has the reason).
struct PlaceOps {
  bool (*scalar)(void* place, const Scalar& v, SaxReader& r);
  bool (*open)(void* place, Kind kind, SaxReader& r);
};

// A record's fields by key, with where each sits inside the record.
struct FieldEntry {
  std::string_view key;
  std::ptrdiff_t offset;
  const PlaceOps* ops;
};
using FieldTable = std::vector<FieldEntry>;

template <class T>
const PlaceOps& OpsOf();
template <class R>
const FieldTable& FieldsOf();

// An object of a record, a list being filled, or a value nobody reads (an unknown key's).
struct Frame {
  enum Type { Record, ListOf, Skip } type;
  void* target = nullptr;
  const FieldTable* fields = nullptr;  // Record
  size_t next = 0;                     // Record: the field expected next; ListOf: the entry's index
  const FieldEntry* current = nullptr; // Record: the field of the last key, null for an unknown key
  void* (*append)(void* list) = nullptr;  // ListOf: a new default entry, where it is
  const PlaceOps* entryOps = nullptr;     // ListOf
  bool entriesAreRecords = false;         // ListOf: null entries are refused
};

// The SAX handler: fills the records as the parser reads. After the first value of the
// wrong kind it only follows the text to its end, so broken or too deep JSON still gives
// its own reason first.
class SaxReader {
 public:
  SaxReader(DataManager& root, int maxDepth) : root_(root), maxDepth_(maxDepth) { stack_.reserve(16); }

  bool null() { return Value(Scalar{Kind::Null}); }
  bool boolean(bool v) {
    Scalar s{Kind::Flag};
    s.flag = v;
    return Value(s);
  }
  bool number_integer(json::number_integer_t v) {
    Scalar s{Kind::Whole};
    s.whole = v;
    return Value(s);
  }
  bool number_unsigned(json::number_unsigned_t v) {
    Scalar s{Kind::Whole};
    s.positive = v;
    s.isPositive = true;
    return Value(s);
  }
  bool number_float(json::number_float_t v, const json::string_t&) {
    Scalar s{Kind::Decimal};
    s.decimal = v;
    return Value(s);
  }
  bool string(json::string_t& v) {
    Scalar s{Kind::String};
    s.text = &v;
    return Value(s);
  }
  bool binary(json::binary_t&) { return Value(Scalar{Kind::String}); }
  bool start_object(std::size_t) { return Open(Kind::Object); }
  bool start_array(std::size_t) { return Open(Kind::Array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(json::string_t& k) {
    if (failed_) return true;
    Frame& f = stack_.back();
    if (f.type != Frame::Record) return true;
    f.current = Find(f, k);
    return true;
  }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    broken_ = true;
    return false;
  }

  bool tooDeep() const { return tooDeep_; }
  bool broken() const { return broken_; }
  bool failed() const { return failed_; }
  const std::string& reason() const { return reason_; }

  // Records the first value of the wrong kind, with its path; false, so callers return it.
  bool Fail(const std::string& why) {
    if (failed_) return false;
    failed_ = true;
    std::string path;
    for (const Frame& f : stack_) {
      if (f.type == Frame::Record && f.current) {
        if (!path.empty()) path += '.';
        path += f.current->key;
      } else if (f.type == Frame::ListOf) {
        path += "[" + std::to_string(f.next) + "]";
      }
    }
    reason_ = path.empty() ? why : path + ": " + why;
    return false;
  }
  bool WrongKind(const char* expected, Kind found) {
    return Fail(std::string("expected ") + expected + ", found " + KindName(found));
  }

  template <class R>
  void PushRecord(R& record) {
    Frame f{Frame::Record};
    f.target = &record;
    f.fields = &FieldsOf<R>();
    stack_.push_back(f);
  }
  template <class T>
  void PushList(List<T>& list) {
    Frame f{Frame::ListOf};
    f.target = &list;
    f.append = [](void* l) -> void* { return &static_cast<List<T>*>(l)->emplace_back(); };
    f.entryOps = &OpsOf<T>();
    f.entriesAreRecords = requires { typename T::element_type; };
    stack_.push_back(f);
  }

 private:
  // Where the next value goes: the place and its type's ops; null place to skip it.
  struct Place {
    void* at = nullptr;
    const PlaceOps* ops = nullptr;
  };

  const FieldEntry* Find(Frame& f, std::string_view k) {
    const FieldTable& t = *f.fields;
    // Our own files hold the keys in the table's order: the next one is the usual match.
    for (size_t i = f.next, n = t.size(); i < n; ++i)
      if (t[i].key == k) {
        f.next = i + 1;
        return &t[i];
      }
    for (size_t i = 0; i < f.next && i < t.size(); ++i)
      if (t[i].key == k) {
        f.next = i + 1;
        return &t[i];
      }
    return nullptr;
  }

  // The place of the next value, or false when the value is a list entry that cannot be.
  bool Next(Place& p, Kind kind) {
    if (stack_.empty()) {
      if (rootTaken_) return true;  // text after the top value is the parser's to refuse
      rootTaken_ = true;
      if (kind != Kind::Object) return WrongKind("an object", kind);
      p.at = &root_;
      p.ops = nullptr;  // the root record: pushed by Open
      return true;
    }
    Frame& f = stack_.back();
    switch (f.type) {
      case Frame::Skip: return true;
      case Frame::Record:
        if (f.current) {
          p.at = static_cast<char*>(f.target) + f.current->offset;
          p.ops = f.current->ops;
        }
        return true;
      case Frame::ListOf:
        // A list of records never holds a missing record; such a file was not written by us.
        if (f.entriesAreRecords && kind == Kind::Null) return Fail("a list entry is null");
        p.at = f.append(f.target);
        p.ops = f.entryOps;
        return true;
    }
    return true;
  }
  void Done() {
    if (!stack_.empty() && stack_.back().type == Frame::ListOf) ++stack_.back().next;
  }

  bool Value(const Scalar& v) {
    if (failed_) return true;
    Place p;
    if (!Next(p, v.kind)) return true;
    if (p.ops && !p.ops->scalar(p.at, v, *this)) return true;
    Done();
    return true;
  }
  bool Open(Kind kind) {
    if (++depth_ > maxDepth_) {
      tooDeep_ = true;
      return false;
    }
    if (failed_) return true;
    Place p;
    if (!Next(p, kind)) return true;
    if (p.at == &root_ && !p.ops) {
      PushRecord(root_);
    } else if (!p.ops) {
      stack_.push_back(Frame{Frame::Skip});
    } else {
      p.ops->open(p.at, kind, *this);
    }
    return true;
  }
  bool Close() {
    --depth_;
    if (failed_) return true;
    if (!stack_.empty()) stack_.pop_back();
    Done();
    return true;
  }

  DataManager& root_;
  int maxDepth_;
  int depth_ = 0;
  bool rootTaken_ = false;
  bool tooDeep_ = false;
  bool broken_ = false;
  bool failed_ = false;
  std::string reason_;
  std::vector<Frame> stack_;
};

bool NoContainer(const char* expected, Kind kind, SaxReader& r) { return r.WrongKind(expected, kind); }

int32_t* Int32(const Scalar& v, SaxReader& r, int32_t& out) {
  if (v.kind != Kind::Whole) return r.WrongKind("a whole number", v.kind), nullptr;
  if (v.isPositive) {
    if (v.positive > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      return r.Fail("number too large for an int"), nullptr;
    out = static_cast<int32_t>(v.positive);
  } else {
    if (v.whole < std::numeric_limits<int32_t>::min() || v.whole > std::numeric_limits<int32_t>::max())
      return r.Fail("number too large for an int"), nullptr;
    out = static_cast<int32_t>(v.whole);
  }
  return &out;
}

template <class T>
struct Ops;

template <>
struct Ops<int> {
  static bool Scalar_(void* place, const Scalar& v, SaxReader& r) {
    int32_t n;
    if (!Int32(v, r, n)) return false;
    *static_cast<int*>(place) = n;
    return true;
  }
  static bool Open(void*, Kind kind, SaxReader& r) { return NoContainer("a whole number", kind, r); }
};

template <class E>
  requires std::is_enum_v<E>
struct Ops<E> {
  static bool Scalar_(void* place, const Scalar& v, SaxReader& r) {
    int32_t n;
    if (!Int32(v, r, n)) return false;
    *static_cast<E*>(place) = static_cast<E>(n);
    return true;
  }
  static bool Open(void*, Kind kind, SaxReader& r) { return NoContainer("a whole number", kind, r); }
};

template <>
struct Ops<bool> {
  static bool Scalar_(void* place, const Scalar& v, SaxReader& r) {
    if (v.kind != Kind::Flag) return r.WrongKind("true or false", v.kind);
    *static_cast<bool*>(place) = v.flag;
    return true;
  }
  static bool Open(void*, Kind kind, SaxReader& r) { return NoContainer("true or false", kind, r); }
};

template <>
struct Ops<float> {
  static bool Scalar_(void* place, const Scalar& v, SaxReader& r) {
    double d;
    if (v.kind == Kind::Decimal) d = v.decimal;
    else if (v.kind == Kind::Whole) d = v.isPositive ? static_cast<double>(v.positive) : static_cast<double>(v.whole);
    else return r.WrongKind("a number", v.kind);
    // Beyond this a double rounds to infinity as a float, which has no JSON form.
    static const double kLimit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    if (!(std::fabs(d) < kLimit)) return r.Fail("number out of the float range");
    *static_cast<float*>(place) = static_cast<float>(d);
    return true;
  }
  static bool Open(void*, Kind kind, SaxReader& r) { return NoContainer("a number", kind, r); }
};

template <>
struct Ops<DateTime> {
  static bool Scalar_(void* place, const Scalar& v, SaxReader& r) {
    if (v.kind != Kind::String || !v.text) return r.WrongKind("a date-time text", v.kind);
    auto t = DateTime::Parse(*v.text);
    if (!t) return r.Fail("'" + *v.text + "' is not a date-time (MM/dd/yyyy HH:mm:ss)");
    *static_cast<DateTime*>(place) = *t;
    return true;
  }
  static bool Open(void*, Kind kind, SaxReader& r) { return NoContainer("a date-time text", kind, r); }
};

template <class T>
struct Ops<List<T>> {
  static bool Scalar_(void* place, const Scalar& v, SaxReader& r) {
    if (v.kind != Kind::Null) return r.WrongKind("a list", v.kind);
    static_cast<List<T>*>(place)->SetNone();
    return true;
  }
  static bool Open(void* place, Kind kind, SaxReader& r) {
    if (kind != Kind::Array) return r.WrongKind("a list", kind);
    auto& list = *static_cast<List<T>*>(place);
    list = List<T>();
    r.PushList(list);
    return true;
  }
};

template <class R>
struct Ops<std::shared_ptr<R>> {
  static bool Scalar_(void* place, const Scalar& v, SaxReader& r) {
    if (v.kind != Kind::Null) return r.WrongKind("an object", v.kind);
    static_cast<std::shared_ptr<R>*>(place)->reset();
    return true;
  }
  static bool Open(void* place, Kind kind, SaxReader& r) {
    if (kind != Kind::Object) return r.WrongKind("an object", kind);
    auto record = std::make_shared<R>();
    r.PushRecord(*record);
    *static_cast<std::shared_ptr<R>*>(place) = std::move(record);
    return true;
  }
};

// Records held by value (vectors, spinner slots, saved prizes): read into in place.
template <class R>
concept HeldByValue = std::same_as<R, Vec3> || std::same_as<R, SpinnerSlotData> || std::same_as<R, PersistentModelData>;

template <HeldByValue R>
struct Ops<R> {
  static bool Scalar_(void*, const Scalar& v, SaxReader& r) { return r.WrongKind("an object", v.kind); }
  static bool Open(void* place, Kind kind, SaxReader& r) {
    if (kind != Kind::Object) return r.WrongKind("an object", kind);
    r.PushRecord(*static_cast<R*>(place));
    return true;
  }
};

template <class T>
const PlaceOps& OpsOf() {
  static const PlaceOps ops{&Ops<T>::Scalar_, &Ops<T>::Open};
  return ops;
}

// Builds a record's field table from one default record: each field's key, its offset
// from the record's start and the ops of its type.
template <class R>
class TableBuilder {
 public:
  TableBuilder(const R& sample, FieldTable& out) : base_(reinterpret_cast<const char*>(&sample)), out_(out) {}
  template <class T>
  void operator()(const char* key, const T& field) {
    out_.push_back(FieldEntry{key, reinterpret_cast<const char*>(&field) - base_, &OpsOf<T>()});
  }

 private:
  const char* base_;
  FieldTable& out_;
};

template <class R>
const FieldTable& FieldsOf() {
  static const FieldTable table = [] {
    FieldTable t;
    const R sample{};
    TableBuilder<R> b(sample, t);
    SaveSerializer::Impl::Fields(b, sample);
    return t;
  }();
  return table;
}

}  // namespace

std::unique_ptr<DataManager> SaveJsonReader::Read(std::string_view text, std::string* error) {
  auto data = std::make_unique<DataManager>();
  SaxReader reader(*data, Json::kMaxDepth);
  bool parsed = json::sax_parse(text.begin(), text.end(), &reader);
  std::string why;
  if (!parsed || reader.tooDeep() || reader.broken()) {
    // Measured whole only now, for the message.
    if (reader.tooDeep())
      why = "nested " + std::to_string(Json::Depth(text)) + " deep, more than " + std::to_string(Json::kMaxDepth);
    else why = "not valid JSON";
  } else if (reader.failed()) {
    why = reader.reason();
  } else {
    return data;
  }
  if (error) *error = why;
  return nullptr;
}

}  // namespace fz
