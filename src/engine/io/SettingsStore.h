#pragma once
// Stored settings: a small key/value store of ints, floats and strings kept in one JSON
// file ("settings.json" in the config directory). Values change in memory; Flush writes
// them durably. A file that cannot be read gives a warning and defaults, and is set aside.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

namespace fz {

class SettingsStore {
 public:
  SettingsStore() = default;
  explicit SettingsStore(std::string path) : path_(std::move(path)) {}

  // Reads the file; false (with a warning, the file set aside) when it was unreadable.
  bool Load();
  bool Flush();
  const std::string& path() const { return path_; }

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetInt(const std::string& key, int value) { values_[key] = value; }
  void SetFloat(const std::string& key, float value) { values_[key] = value; }
  void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key) { values_.erase(key); }
  void DeleteAll() { values_.clear(); }
  // Every value, as the file holds them.
  nlohmann::json ToJson() const;
  // Replaces every value (unusable ones are skipped with a warning naming where they came from).
  void Assign(const nlohmann::json& values, const std::string& from);

 private:
  std::string path_;
  std::map<std::string, std::variant<int, float, std::string>> values_;
};

}  // namespace fz
