#pragma once
// Dotted paths into a JSON state: "data.gold", "data.fuzzletDatas[1].level", "popups",
// "prizes[-1].rotation" (from the end), objects["PlayScreenHud/goldBar/txtGold"].text (a quoted
// key: in an object the key itself, in a list the element whose "path", else "name", is it).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fz {

class JsonPath {
 public:
  struct Step {
    std::string key;  // for a key step or a quoted lookup
    long long index = 0;
    enum class Kind { Key, Index, Lookup } kind = Kind::Key;
  };
  // The steps of a path, or nullopt when it is malformed.
  static std::optional<std::vector<Step>> Split(const std::string& path);
  // The value at path, or null pointer when it is not there.
  static const nlohmann::json* Find(const nlohmann::json& root, const std::string& path);
  static const nlohmann::json* Find(const nlohmann::json& root, const std::vector<Step>& steps);
  // Sets the value at path, creating object keys on the way; false when the way is blocked.
  static bool Set(nlohmann::json& root, const std::string& path, const nlohmann::json& value, std::string* error);
  // How long a path starting at text[from] runs (0 when none starts there).
  static size_t Extent(const std::string& text, size_t from);
};

}  // namespace fz
