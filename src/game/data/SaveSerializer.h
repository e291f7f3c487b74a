#pragma once
// Maps the player data to the save file's JSON and back. Writing: each record an object
// with its fields as keys in declaration order (inherited fields after the record's own),
// ints in decimal, enumerations by number, floats by SaveJsonWriter::FloatText, date-times
// as "MM/dd/yyyy HH:mm:ss", lists as arrays, a none record or list as null. Reading: a
// record starts from its defaults; missing keys keep them, unknown keys are skipped; an
// integer is fine for a float; any value of the wrong kind fails the whole read with the
// path of the value ("fuzzletDatas[1].level: ...").
#include <memory>
#include <string>
#include <string_view>

namespace fz {

class DataManager;
class DateTime;
class SaveJsonWriter;

class SaveSerializer {
 public:
  static std::string ToJson(const DataManager& data);
  // The same text written into w (which may remember floats from earlier saves).
  static void Write(const DataManager& data, SaveJsonWriter& w);
  // "MM/dd/yyyy HH:mm:ss" at out (room for DateTime::kTextRoom bytes), as DateTime::Write
  // writes it; returns its end.
  static char* WriteDateTime(char* out, const DateTime& t);
  // Null with a one-line reason (SaveJsonReader); text nested deeper than 100 is refused.
  static std::unique_ptr<DataManager> FromJson(std::string_view text, std::string* error = nullptr);

  // The per-record key lists (SaveFields.h).
  struct Impl;
};

}  // namespace fz
