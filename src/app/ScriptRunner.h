#pragma once
// Runs a parsed script against a host, frame by frame. Run returns 0 when every expect and
// until held and 1 at the first that did not (the message names the line, what was expected
// and the actual value). Game time moves only through the script's commands.
#include <map>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptHost.h"

namespace fz {

class ScriptRunner {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  explicit ScriptRunner(ScriptHost& host) : host_(host) {}
  // The folder relative screenshot and dump paths are taken from (the script's own).
  void SetBaseDir(std::string dir) { baseDir_ = std::move(dir); }
  std::string Resolve(const std::string& file) const;
  int Run(const std::vector<ScriptLine>& lines, std::string* message);
  // Whether a condition holds now; *actual describes what was found.
  bool Holds(const ScriptCondition& c, std::string* actual);
  static bool Compare(const nlohmann::json& actual, const std::string& op, const nlohmann::json& expected);

 private:
  void Frames(long long n);
  // The line's numbers with every coordinate written as a path read from the state now.
  bool Numbers(const ScriptLine& l, std::vector<double>* numbers, std::string* error);
  bool WriteJson(const std::string& file, const nlohmann::json& j, std::string* error);
  ScriptExpr::Resolver ResolverOver(const nlohmann::json& state) const;
  ScriptHost& host_;
  std::string baseDir_;
  std::map<std::string, nlohmann::json> remembered_;  // "remember NAME": copies of the state
};

}  // namespace fz
