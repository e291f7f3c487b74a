/*
 * Loads, serves and saves typed settings held in one map from key to int, float or string. Load
 * parses the file and hands the object to Assign, which picks the stored type from the JSON value;
 * ToJson does the reverse for Flush. Getters never fail: a missing key or a type that does not fit
 * yields the caller's fallback.
 */
#include "engine/io/SettingsStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace fz {

bool SettingsStore::Load() {
  values_.clear();
  // A missing file is not an error: the store is just empty and every getter falls back.
  if (path_.empty() || !Files::Exists(path_)) return true;
  auto text = Files::Read(path_);
  // This wording stands when the read itself fails, since Parse is then never called.
  std::string why = "unreadable";
  nlohmann::json j;
  bool ok = text && Json::Parse(*text, j, &why);
  if (ok && !j.is_object()) {
    why = "not an object";
    ok = false;
  }
  if (!ok) {
    auto aside = Files::SetAside(path_);
    Log::Warning("settings file {} is {}; using defaults (kept as {})", path_, why, aside.value_or("?"));
    return false;
  }
  Assign(j, "settings file " + path_);
  return true;
}

void SettingsStore::Assign(const nlohmann::json& values, const std::string& from) {
  values_.clear();
  if (!values.is_object()) return;
  for (auto& [key, v] : values.items()) {
    // An integer outside the int range falls through to the float branch and is rounded:
    // 3000000001 is kept as 3000000000. Booleans, nulls, arrays and objects reach the warning.
    if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
      values_[key] = v.get<int>();
    else if (v.is_number())
      values_[key] = v.get<float>();
    else if (v.is_string())
      values_[key] = v.get<std::string>();
    else
      Log::Warning("{}: key '{}' has an unusable value, ignored", from, key);
  }
}

nlohmann::json SettingsStore::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [key, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) j[key] = *i;
    else if (auto* f = std::get_if<float>(&v)) j[key] = static_cast<double>(*f);
    else j[key] = std::get<std::string>(v);
  }
  return j;
}

bool SettingsStore::Flush() {
  // A store without a path lives in memory only, so there is nothing to write and that counts as
  // success.
  if (path_.empty()) return true;
  // The result is not checked here; the write below alone decides what Flush returns.
  Files::MakeDirectories(Files::Directory(path_));
  return Files::WriteDurable(path_, ToJson().dump(1) + "\n");
}

// A stored float is not truncated: for 2.5 the caller gets the fallback.
int SettingsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  // A file that says 1 where a float is meant loads as an int, so ints are widened here.
  if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
  return fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

}  // namespace fz
