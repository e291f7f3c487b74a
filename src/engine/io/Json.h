#pragma once
// Reading JSON that came from outside. The nesting depth is checked while parsing, before
// anything deeper is built, because copying or dumping a very deeply nested value overflows
// the stack.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace fz {

class Json {
 public:
  static constexpr int kMaxDepth = 100;
  // Parses into out; false with a one-line reason in *error.
  static bool Parse(std::string_view text, nlohmann::json& out, std::string* error = nullptr,
                    int maxDepth = kMaxDepth);
  // Deepest nesting of arrays and objects, outside strings.
  static int Depth(std::string_view text);
};

}  // namespace fz
