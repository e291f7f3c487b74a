#include "app/JsonPath.h"

#include <cctype>

namespace fz {

std::optional<std::vector<JsonPath::Step>> JsonPath::Split(const std::string& path) {
  std::vector<Step> steps;
  size_t i = 0;
  if (path.empty()) return std::nullopt;
  while (i < path.size()) {
    if (path[i] == '[') {
      size_t close = path.find(']', i);
      if (close == std::string::npos || close == i + 1) return std::nullopt;
      long long n = 0;
      for (size_t k = i + 1; k < close; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(path[k]))) return std::nullopt;
        n = n * 10 + (path[k] - '0');
        if (n > 1'000'000'000) return std::nullopt;
      }
      steps.push_back({"", n});
      i = close + 1;
      if (i < path.size() && path[i] == '.') ++i;
      continue;
    }
    size_t end = path.find_first_of(".[", i);
    if (end == std::string::npos) end = path.size();
    if (end == i) return std::nullopt;
    steps.push_back({path.substr(i, end - i), -1});
    i = end;
    if (i < path.size() && path[i] == '.') {
      ++i;
      if (i == path.size()) return std::nullopt;
    }
  }
  return steps;
}

const nlohmann::json* JsonPath::Find(const nlohmann::json& root, const std::string& path) {
  auto steps = Split(path);
  if (!steps) return nullptr;
  const nlohmann::json* at = &root;
  for (const Step& s : *steps) {
    if (s.index >= 0) {
      if (!at->is_array() || static_cast<size_t>(s.index) >= at->size()) return nullptr;
      at = &(*at)[static_cast<size_t>(s.index)];
    } else {
      if (!at->is_object()) return nullptr;
      auto it = at->find(s.key);
      if (it == at->end()) return nullptr;
      at = &*it;
    }
  }
  return at;
}

bool JsonPath::Set(nlohmann::json& root, const std::string& path, const nlohmann::json& value, std::string* error) {
  auto steps = Split(path);
  if (!steps) {
    if (error) *error = "malformed path '" + path + "'";
    return false;
  }
  nlohmann::json* at = &root;
  for (const Step& s : *steps) {
    if (s.index >= 0) {
      if (!at->is_array() || static_cast<size_t>(s.index) >= at->size()) {
        if (error) *error = "no element [" + std::to_string(s.index) + "] in '" + path + "'";
        return false;
      }
      at = &(*at)[static_cast<size_t>(s.index)];
    } else {
      if (at->is_null()) *at = nlohmann::json::object();
      if (!at->is_object()) {
        if (error) *error = "'" + s.key + "' is not inside an object in '" + path + "'";
        return false;
      }
      at = &(*at)[s.key];
    }
  }
  *at = value;
  return true;
}

}  // namespace fz
