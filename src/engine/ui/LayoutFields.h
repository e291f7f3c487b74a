#pragma once
// Reads the fields of one JSON object of a layout file, with messages that say where the bad
// value is ("ui_demo: node 'Panel/btnOk', image: color must be \"#RRGGBB\" or \"#RRGGBBAA\"").
// Finish reports every key that was never read, so a misspelt key is an error, not ignored.
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace fz {

class LayoutFields {
 public:
  // obj may be any JSON value; anything but an object is reported once.
  LayoutFields(const nlohmann::json& obj, std::string where, std::vector<std::string>& errors);

  // Each returns true when the key is present with a good value (and stores it); a present
  // key with a bad value is reported and returns false.
  bool Number(const char* key, float* out);
  bool Int(const char* key, int* out);
  bool Bool(const char* key, bool* out);
  bool String(const char* key, std::string* out);
  bool Pair(const char* key, Vec2* out);  // [x, y]
  bool Colour(const char* key, Color* out);
  // One of the given words; *index is its position.
  bool Choice(const char* key, std::initializer_list<const char*> words, int* index);
  // The raw value (marked as read), or null.
  const nlohmann::json* Raw(const char* key);
  void Error(const std::string& what);
  void Finish();

  const std::string& where() const { return where_; }
  void SetWhere(std::string w) { where_ = std::move(w); }
  bool isObject() const { return object_; }

 private:
  const nlohmann::json* Get(const char* key);

  const nlohmann::json& obj_;
  std::string where_;
  std::vector<std::string>& errors_;
  std::set<std::string> read_;
  bool object_;
};

}  // namespace fz
