/*
 * Checks and converts the values of one JSON object, appending each problem to an error list owned
 * by the caller. The typed readers go through Get, which notes the key as read before its type is
 * checked, and Finish then compares the object's keys with those notes. Finish therefore has to
 * come after the last read. An absent key is no error here: the reader returns false and the
 * caller's value stays as it was.
 */
#include "engine/ui/LayoutFields.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace fz {

namespace {
// Sizes 7 and 9 are "#" plus six or eight digits, so "#FF8000" passes and "#F80" does not. out is
// written only after the whole text has passed.
bool ReadHexColour(const std::string& s, Color* out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  for (size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  *out = Color::FromHex(s.c_str());
  return true;
}
}  // namespace

LayoutFields::LayoutFields(const nlohmann::json& obj, std::string where, std::vector<std::string>& errors)
    : obj_(obj), where_(std::move(where)), errors_(errors), object_(obj.is_object()) {
  // From here on object_ is false and both Get and Finish return early, so a wrong value gives
  // this one message, not one per field.
  if (!object_) Error("must be an object");
}

void LayoutFields::Error(const std::string& what) { errors_.push_back(where_ + ": " + what); }

const nlohmann::json* LayoutFields::Get(const char* key) {
  if (!object_) return nullptr;
  auto it = obj_.find(key);
  if (it == obj_.end()) return nullptr;
  // Noted even if the value later proves to have the wrong type, so that a bad value is not
  // reported as an unknown key too.
  read_.insert(key);
  return &*it;
}

const nlohmann::json* LayoutFields::Raw(const char* key) { return Get(key); }

bool LayoutFields::Number(const char* key, float* out) {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  if (!v->is_number()) return Error(std::string(key) + " must be a number"), false;
  *out = v->get<float>();
  return true;
}

bool LayoutFields::Int(const char* key, int* out) {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  // A number written as 2.0 is held as a float by the JSON library and is refused here.
  if (!v->is_number_integer()) return Error(std::string(key) + " must be a whole number"), false;
  *out = v->get<int>();
  return true;
}

bool LayoutFields::Bool(const char* key, bool* out) {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  if (!v->is_boolean()) return Error(std::string(key) + " must be true or false"), false;
  *out = v->get<bool>();
  return true;
}

bool LayoutFields::String(const char* key, std::string* out) {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  if (!v->is_string()) return Error(std::string(key) + " must be a text"), false;
  *out = v->get<std::string>();
  return true;
}

bool LayoutFields::Pair(const char* key, Vec2* out) {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
    return Error(std::string(key) + " must be two numbers [x, y]"), false;
  *out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
  return true;
}

bool LayoutFields::Colour(const char* key, Color* out) {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  if (!v->is_string() || !ReadHexColour(v->get<std::string>(), out))
    return Error(std::string(key) + " must be \"#RRGGBB\" or \"#RRGGBBAA\""), false;
  return true;
}

bool LayoutFields::Choice(const char* key, std::initializer_list<const char*> words, int* index) {
  const nlohmann::json* v = Get(key);
  if (!v) return false;
  int i = 0;
  std::string list;
  for (const char* w : words) {
    if (v->is_string() && v->get<std::string>() == w) {
      *index = i;
      return true;
    }
    // The list grows while comparing, so when no word has matched it holds them all, as in "left,
    // center, right".
    list += (i ? ", " : "") + std::string(w);
    ++i;
  }
  Error(std::string(key) + " must be one of " + list);
  return false;
}

void LayoutFields::Finish() {
  if (!object_) return;
  for (auto& [k, v] : obj_.items())
    if (!read_.count(k)) Error("unknown key '" + k + "'");
}

}  // namespace fz
