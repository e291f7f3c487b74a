#pragma once
// A value inside a catalog file together with where it is ("fuzzlets.json:
// fuzzletInfos[3].maxLevel"), so every complaint about it names the file and the field.
// Reading a wrong kind of value throws CatalogError with that one-line message; the loader
// catches it. An object node remembers which keys were asked for, so keys nobody reads
// (usually typos) can be reported as warnings.
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/EnumNames.h"

namespace fz {

class CatalogError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CatalogNode {
 public:
  // warnings collects the unknown-key reports of this node and of every node below it.
  CatalogNode(const nlohmann::json& value, std::string file, std::shared_ptr<std::vector<std::string>> warnings);

  const nlohmann::json& json() const { return *value_; }
  // "file: path" (or just the file at the top).
  std::string where() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  bool IsNull() const;
  void ExpectObject() const;
  void ExpectArray() const;
  size_t size() const;
  // Present (and not null) key of an object; marks the key as read.
  bool Has(const char* key) const;
  CatalogNode Child(const char* key) const;
  CatalogNode At(size_t index) const;
  // Adds "where: unknown field \"x\"" to the warnings for each key never asked for.
  void ReportUnknownKeys() const;

  int AsInt() const;
  float AsFloat() const;  // whole numbers are accepted
  bool AsBool() const;
  std::string AsString() const;
  // By name ("Fire") or by number (6).
  template <class E>
  E AsEnum() const {
    if (auto name = StringValue()) {
      if (auto v = EnumFromName<E>(*name)) return *v;
      Fail("unknown name \"" + *name + "\"");
    }
    if (auto number = IntegerValue()) {
      if (auto v = EnumFromValue<E>(*number)) return *v;
      Fail("unknown value " + std::to_string(*number));
    }
    Fail("expected a name, found " + Describe());
  }

 private:
  std::optional<std::string> StringValue() const;
  std::optional<long long> IntegerValue() const;
  std::string Describe() const;
  CatalogNode(const nlohmann::json& value, const CatalogNode& parent, std::string path);

  const nlohmann::json* value_;
  std::string file_;
  std::string path_;
  std::shared_ptr<std::set<std::string>> read_;
  std::shared_ptr<std::vector<std::string>> warnings_;
};

}  // namespace fz
