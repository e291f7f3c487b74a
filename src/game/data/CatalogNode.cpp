/*
 * Wraps a JSON value with its file and path, checks its kind when it is read, and throws
 * CatalogError on a mismatch. Child and At return nodes with a longer path that share the warning
 * list but start their own set of requested keys. Nodes point into the parsed document without
 * owning it, so the document must outlive them.
 */
#include "game/data/CatalogNode.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace fz {

// A null warnings pointer is replaced by a private list, so ReportUnknownKeys can append without a
// check.
CatalogNode::CatalogNode(const nlohmann::json& value, std::string file,
                         std::shared_ptr<std::vector<std::string>> warnings)
    : value_(&value), file_(std::move(file)), read_(std::make_shared<std::set<std::string>>()),
      warnings_(warnings ? std::move(warnings) : std::make_shared<std::vector<std::string>>()) {}

CatalogNode::CatalogNode(const nlohmann::json& value, const CatalogNode& parent, std::string path)
    : value_(&value), file_(parent.file_), path_(std::move(path)), read_(std::make_shared<std::set<std::string>>()),
      warnings_(parent.warnings_) {}

std::string CatalogNode::where() const { return path_.empty() ? file_ : file_ + ": " + path_; }

void CatalogNode::Fail(std::string_view problem) const { throw CatalogError(where() + ": " + std::string(problem)); }

bool CatalogNode::IsNull() const { return value_->is_null(); }

std::string CatalogNode::Describe() const {
  const nlohmann::json& v = *value_;
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s.size() > 24) s = s.substr(0, 24) + "...";
    return "the text \"" + s + "\"";
  }
  if (v.is_number()) return "the number " + v.dump();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  return "null";
}

void CatalogNode::ExpectObject() const {
  if (!value_->is_object()) Fail("expected an object, found " + Describe());
}

void CatalogNode::ExpectArray() const {
  if (!value_->is_array()) Fail("expected a list, found " + Describe());
}

size_t CatalogNode::size() const { return value_->size(); }

// A null value counts as absent, yet its key is marked as read and draws no warning. The set is
// held by pointer, which lets this const method add to it.
bool CatalogNode::Has(const char* key) const {
  ExpectObject();
  read_->insert(key);
  auto it = value_->find(key);
  return it != value_->end() && !it->is_null();
}

// Unlike Has, this accepts a key whose value is null; the typed read that follows then fails on
// it.
CatalogNode CatalogNode::Child(const char* key) const {
  ExpectObject();
  read_->insert(key);
  auto it = value_->find(key);
  if (it == value_->end()) Fail(std::string("missing field \"") + key + "\"");
  return CatalogNode(*it, *this, path_.empty() ? key : path_ + "." + key);
}

CatalogNode CatalogNode::At(size_t index) const {
  // An index past the end makes at() throw the library's own exception, not CatalogError, so
  // callers stay below size().
  ExpectArray();
  return CatalogNode(value_->at(index), *this, path_ + "[" + std::to_string(index) + "]");
}

void CatalogNode::ReportUnknownKeys() const {
  if (!value_->is_object()) return;
  for (auto it = value_->begin(); it != value_->end(); ++it)
    if (!read_->count(it.key())) warnings_->push_back(where() + ": unknown field \"" + it.key() + "\"");
}

std::optional<std::string> CatalogNode::StringValue() const {
  if (value_->is_string()) return value_->get<std::string>();
  return std::nullopt;
}

std::optional<long long> CatalogNode::IntegerValue() const {
  // Tested first because is_number_integer is also true for unsigned values, and one above
  // LLONG_MAX does not fit the result.
  if (value_->is_number_unsigned()) {
    auto u = value_->get<unsigned long long>();
    if (u > static_cast<unsigned long long>(LLONG_MAX)) return std::nullopt;
    return static_cast<long long>(u);
  }
  if (value_->is_number_integer()) return value_->get<long long>();
  return std::nullopt;
}

// A number written as 3.0 is stored as floating point and refused just like 3.5. 3000000000 is
// whole but beyond int, so it gets the second message.
int CatalogNode::AsInt() const {
  auto n = IntegerValue();
  if (!n) Fail("expected a whole number, found " + Describe());
  if (*n < INT_MIN || *n > INT_MAX) Fail("the number " + std::to_string(*n) + " is too large");
  return static_cast<int>(*n);
}

float CatalogNode::AsFloat() const {
  if (!value_->is_number()) Fail("expected a number, found " + Describe());
  return value_->get<float>();
}

bool CatalogNode::AsBool() const {
  if (!value_->is_boolean()) Fail("expected true or false, found " + Describe());
  return value_->get<bool>();
}

std::string CatalogNode::AsString() const {
  auto s = StringValue();
  if (!s) Fail("expected a text, found " + Describe());
  return *s;
}

}  // namespace fz
