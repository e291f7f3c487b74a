#pragma once
// What the script runner needs from a running game. The app implements it over the real
// engine; tests can implement it over a bare one.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace fz {

class Input;

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void StepFrame() = 0;  // one frame of 1/60 s
  virtual Input& input() = 0;
  virtual void AdvanceClocks(double seconds) = 0;  // tamper-resistant and device clocks
  virtual void Pause(bool paused) = 0;
  virtual nlohmann::json State() = 0;
  // Only these keys of the state; a host that cannot pick builds it whole.
  virtual nlohmann::json StateOf(const std::vector<std::string>& keys) {
    (void)keys;
    return State();
  }
  virtual void MarkDumped() = 0;  // sounds and log lines start again from here
  virtual bool SetValue(const std::string& path, const nlohmann::json& value, std::string* error) = 0;
  virtual bool Screenshot(const std::string& file, std::string* error) = 0;
  // Centre of the active object named (or path "a/b/c") in reference pixels.
  virtual std::optional<Vec2> ClickPoint(const std::string& nameOrPath) = 0;
  virtual bool IsActive(const std::string& nameOrPath) = 0;
  virtual bool quitRequested() = 0;

  // Set-up for hand-made cases; a host that cannot says so.
  // A save to write (scrambled, as the game writes one) when the run ends, after its own.
  virtual bool WriteSave(const nlohmann::json&, std::string* error) { return Refuse("write-save", error); }
  // name inside the data directory only.
  virtual bool WriteFile(const std::string&, const std::string&, std::string* error) {
    return Refuse("write-file", error);
  }
  virtual bool RemoveFile(const std::string&, std::string* error) {
    return Refuse("remove-file", error);
  }
  // One designer value, "FILE.PATH" (FILE a catalog file's name without .json), this run only.
  virtual bool SetCatalog(const std::string&, const nlohmann::json&, std::string* error) {
    return Refuse("catalog", error);
  }
  // The next draws of the game's randomness fall at these fractions of their ranges.
  virtual bool RandomNext(double, std::string* error) {
    return Refuse("random-next", error);
  }
  // Log lines kept for the state from this level up ("debug", "info", "warning", "error").
  virtual bool SetLogLevel(const std::string&, std::string* error) {
    return Refuse("log-level", error);
  }

 protected:
  static bool Refuse(const char* what, std::string* error) {
    if (error) *error = std::string("this run cannot ") + what;
    return false;
  }
};

}  // namespace fz
