#pragma once
// Dotted paths into a JSON state: "data.gold", "data.fuzzletDatas[1].level", "popups".
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fz {

class JsonPath {
 public:
  struct Step {
    std::string key;  // empty for an index step
    long long index = -1;
  };
  // The steps of a path, or nullopt when it is malformed.
  static std::optional<std::vector<Step>> Split(const std::string& path);
  // The value at path, or null pointer when it is not there.
  static const nlohmann::json* Find(const nlohmann::json& root, const std::string& path);
  // Sets the value at path, creating object keys on the way; false when the way is blocked.
  static bool Set(nlohmann::json& root, const std::string& path, const nlohmann::json& value, std::string* error);
};

}  // namespace fz
