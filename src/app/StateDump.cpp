/*
 * Holds a list of named getters and optional setters, calls the getters to build a JSON object,
 * and hands a write to the setter whose key begins the path.
 */
#include "app/StateDump.h"

#include <algorithm>

namespace fz {

// Adding a key again replaces both functions in place, so an earlier setter is lost when the new
// call brings none.
void StateDump::Add(std::string key, Getter get, Setter set) {
  for (auto& e : entries_)
    if (e.key == key) {
      e.get = std::move(get);
      e.set = std::move(set);
      return;
    }
  entries_.push_back({std::move(key), std::move(get), std::move(set)});
}

nlohmann::json StateDump::Build() const {
  nlohmann::json j = nlohmann::json::object();
  for (auto& e : entries_) j[e.key] = e.get ? e.get() : nlohmann::json();
  return j;
}

nlohmann::json StateDump::Build(const std::vector<std::string>& keys) const {
  nlohmann::json j = nlohmann::json::object();
  for (auto& e : entries_)
    if (std::find(keys.begin(), keys.end(), e.key) != keys.end()) j[e.key] = e.get ? e.get() : nlohmann::json();
  return j;
}

bool StateDump::Set(const std::string& path, const nlohmann::json& value, std::string* error) const {
  // The dot is dropped but the bracket stays: "a.b" gives key "a" and rest "b", while "a[2]" gives
  // "a" and "[2]".
  size_t cut = path.find_first_of(".[");
  std::string key = path.substr(0, cut);
  std::string rest = cut == std::string::npos ? "" : path.substr(path[cut] == '.' ? cut + 1 : cut);
  for (auto& e : entries_) {
    if (e.key != key) continue;
    if (!e.set) {
      if (error) *error = "'" + key + "' cannot be set";
      return false;
    }
    return e.set(rest, value, error);
  }
  if (error) *error = "there is no '" + key + "' in the state";
  return false;
}

}  // namespace fz
