#pragma once
// The state a scripted run can read and dump: an object whose top-level keys are filled by
// the subsystems that know them (frame, scene, data, popups, claw...). A key may also accept
// "set PATH VALUE" for the part below it.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fz {

class StateDump {
 public:
  using Getter = std::function<nlohmann::json()>;
  // Sets subpath (empty for the whole key) to value; false with a reason.
  using Setter = std::function<bool(const std::string& subpath, const nlohmann::json& value, std::string* error)>;

  void Add(std::string key, Getter get, Setter set = nullptr);
  nlohmann::json Build() const;
  // Only the keys named (the others cost nothing): what a bot reads many times a second.
  nlohmann::json Build(const std::vector<std::string>& keys) const;
  bool Set(const std::string& path, const nlohmann::json& value, std::string* error) const;

 private:
  struct Entry {
    std::string key;
    Getter get;
    Setter set;
  };
  std::vector<Entry> entries_;
};

}  // namespace fz
