/*
 * Reads and changes values in a JSON tree by a textual path. Split turns the text into key, index
 * and lookup steps, refusing malformed text before the tree is touched; Find and Set then walk
 * those steps from the root. Find only reads, while Set creates missing object keys but never adds
 * array elements. Extent works on raw text instead, measuring how far a path runs before other
 * text follows.
 */
#include "app/JsonPath.h"

#include <cctype>

namespace fz {

namespace {
bool KeyChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The end of a quoted run starting at text[from] == '"' (one past the closing quote), or npos.
size_t QuotedEnd(const std::string& text, size_t from) {
  for (size_t i = from + 1; i < text.size(); ++i) {
    // Skips the escaped character, so \" does not end the run.
    if (text[i] == '\\') ++i;
    else if (text[i] == '"') return i + 1;
  }
  return std::string::npos;
}

// Element i of an array, counting from the end when i < 0.
template <class J>
J* Element(J& array, long long i) {
  if (!array.is_array()) return nullptr;
  long long n = static_cast<long long>(array.size());
  // With three elements, -1 becomes 2, the last one, while -4 becomes -1 and is refused below.
  if (i < 0) i += n;
  if (i < 0 || i >= n) return nullptr;
  return &array[static_cast<size_t>(i)];
}

// A key is looked up directly in an object. In an array every element's "path" is tried before any
// "name", and the first match wins when several share it. J is const for Find and mutable for Set.
template <class J>
J* Lookup(J& at, const std::string& key) {
  if (at.is_object()) {
    auto it = at.find(key);
    return it == at.end() ? nullptr : &*it;
  }
  if (!at.is_array()) return nullptr;
  for (const char* field : {"path", "name"})
    for (auto& e : at)
      if (e.is_object() && e.contains(field) && e[field] == key) return &e;
  return nullptr;
}
}  // namespace

size_t JsonPath::Extent(const std::string& text, size_t i0) {
  size_t i = i0;
  if (i >= text.size() || !(std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '_')) return 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '[') {
      // A quoted key is skipped whole first, so a ] or a space inside it does not end the path.
      size_t close = i + 1 < text.size() && text[i + 1] == '"' ? QuotedEnd(text, i + 1) : i + 1;
      // An unclosed bracket is left out: the path ends just before it.
      if (close == std::string::npos) return i - i0;
      close = text.find(']', close);
      if (close == std::string::npos) return i - i0;
      i = close + 1;
    } else if (c == '.' || KeyChar(c)) {
      ++i;
    } else {
      break;
    }
  }
  return i - i0;
}

std::optional<std::vector<JsonPath::Step>> JsonPath::Split(const std::string& path) {
  std::vector<Step> steps;
  size_t i = 0;
  if (path.empty()) return std::nullopt;
  while (i < path.size()) {
    if (path[i] == '[') {
      Step s;
      if (i + 1 < path.size() && path[i + 1] == '"') {
        size_t end = QuotedEnd(path, i + 1);
        if (end == std::string::npos || end >= path.size() || path[end] != ']') return std::nullopt;
        // The quoted run, quotes included, is parsed as a JSON string to decode its escapes; a bad
        // one gives a non-string value rather than an exception.
        nlohmann::json key = nlohmann::json::parse(path.substr(i + 1, end - i - 1), nullptr, false);
        if (!key.is_string()) return std::nullopt;
        s.kind = Step::Kind::Lookup;
        s.key = key.get<std::string>();
        i = end + 1;
      } else {
        size_t close = path.find(']', i);
        size_t k = i + 1;
        bool negative = k < close && path[k] == '-';
        if (negative) ++k;
        // Refuses a missing ], an empty [] and a lone [-].
        if (close == std::string::npos || k == close) return std::nullopt;
        long long n = 0;
        for (; k < close; ++k) {
          if (!std::isdigit(static_cast<unsigned char>(path[k]))) return std::nullopt;
          n = n * 10 + (path[k] - '0');
          // Checked after each digit, so n stays far below the overflow of long long.
          if (n > 1'000'000'000) return std::nullopt;
        }
        s.kind = Step::Kind::Index;
        s.index = negative ? -n : n;
        i = close + 1;
      }
      steps.push_back(std::move(s));
      // After a ] only a dot, another bracket or the end may follow: a[0]b is refused, and so is a
      // trailing dot.
      if (i < path.size() && path[i] != '.' && path[i] != '[') return std::nullopt;
      if (i < path.size() && path[i] == '.') {
        ++i;
        if (i == path.size()) return std::nullopt;
      }
      continue;
    }
    size_t end = path.find_first_of(".[", i);
    if (end == std::string::npos) end = path.size();
    // An empty key, as in ".a" or "a..b", is refused.
    if (end == i) return std::nullopt;
    steps.push_back({path.substr(i, end - i), 0, Step::Kind::Key});
    i = end;
    if (i < path.size() && path[i] == '.') {
      ++i;
      if (i == path.size()) return std::nullopt;
    }
  }
  return steps;
}

const nlohmann::json* JsonPath::Find(const nlohmann::json& root, const std::vector<Step>& steps) {
  const nlohmann::json* at = &root;
  for (const Step& s : steps) {
    if (s.kind == Step::Kind::Index) at = Element(*at, s.index);
    else if (s.kind == Step::Kind::Lookup) at = Lookup(*at, s.key);
    else if (!at->is_object()) at = nullptr;
    else {
      auto it = at->find(s.key);
      at = it == at->end() ? nullptr : &*it;
    }
    if (!at) return nullptr;
  }
  return at;
}

const nlohmann::json* JsonPath::Find(const nlohmann::json& root, const std::string& path) {
  auto steps = Split(path);
  return steps ? Find(root, *steps) : nullptr;
}

bool JsonPath::Set(nlohmann::json& root, const std::string& path, const nlohmann::json& value, std::string* error) {
  auto steps = Split(path);
  if (!steps) {
    if (error) *error = "malformed path '" + path + "'";
    return false;
  }
  nlohmann::json* at = &root;
  for (const Step& s : *steps) {
    if (s.kind == Step::Kind::Index) {
      at = Element(*at, s.index);
      if (!at) {
        if (error) *error = "no element [" + std::to_string(s.index) + "] in '" + path + "'";
        return false;
      }
    } else if (s.kind == Step::Kind::Lookup && at->is_array()) {
      at = Lookup(*at, s.key);
      if (!at) {
        if (error) *error = "no element named \"" + s.key + "\" in '" + path + "'";
        return false;
      }
    } else {
      // A key just created by the step before holds null and becomes an object here. Setting a.b
      // to 5 in {} makes a null, turns it into an object, adds b and then assigns 5.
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
