/*
 * Parses JSON into a tree while limiting how deeply it may nest. The library's parser reports each
 * element to DepthLimitedTree, which forwards it to the library's tree builder or returns false to
 * stop the parse. Parse turns the outcome into a bool and a message, and runs Depth over the text
 * only after a refusal for depth.
 */
#include "engine/io/Json.h"

#include <nlohmann/json.hpp>

namespace fz {

// Counts brackets without validating the text. Those inside strings are skipped, and the escape
// flag keeps \" from ending a string: [{"a":"]"}] gives 2, a bare number 0.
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

namespace {
using nlohmann::json;

// The library's own tree builder, stopped as soon as the nesting passes the limit, so the
// depth costs nothing beyond the parse itself.
class DepthLimitedTree {
 public:
  // The false turns off the builder's exceptions, so bad input comes back as a failed parse.
  DepthLimitedTree(json& out, int maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}
  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
  bool string(json::string_t& v) { return dom_.string(v); }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) { return Deeper() && dom_.start_object(n); }
  bool key(json::string_t& k) { return dom_.key(k); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return Deeper() && dom_.start_array(n); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t at, const std::string& token, const Exception& e) {
    return dom_.parse_error(at, token, e);
  }
  bool tooDeep() const { return tooDeep_; }

 private:
  // Runs before the builder hears of the new level. With a limit of 2, [[1]] passes, while a third
  // open bracket makes depth_ 3 and ends the parse there.
  bool Deeper() {
    if (++depth_ <= maxDepth_) return true;
    tooDeep_ = true;
    return false;
  }
  nlohmann::detail::json_sax_dom_parser<json> dom_;
  int maxDepth_;
  int depth_ = 0;
  bool tooDeep_ = false;
};
}  // namespace

bool Json::Parse(std::string_view text, nlohmann::json& out, std::string* error, int maxDepth) {
  out = nullptr;
  DepthLimitedTree tree(out, maxDepth);
  bool ok = json::sax_parse(text.begin(), text.end(), &tree);
  if (ok) return true;
  // A failed parse can leave a partial tree, which the caller must not see.
  out = nullptr;
  if (error) {
    // Measured whole only now, for the message.
    if (tree.tooDeep()) *error = "nested " + std::to_string(Depth(text)) + " deep, more than " + std::to_string(maxDepth);
    else *error = "not valid JSON";
  }
  return false;
}

}  // namespace fz
