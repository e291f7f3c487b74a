#include "engine/io/Json.h"

#include <nlohmann/json.hpp>

namespace fz {

int Json::Depth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

bool Json::Parse(std::string_view text, nlohmann::json& out, std::string* error, int maxDepth) {
  if (int d = Depth(text); d > maxDepth) {
    if (error) *error = "nested " + std::to_string(d) + " deep, more than " + std::to_string(maxDepth);
    return false;
  }
  out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (out.is_discarded()) {
    if (error) *error = "not valid JSON";
    out = nullptr;
    return false;
  }
  return true;
}

}  // namespace fz
