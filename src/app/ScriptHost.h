#pragma once
// What the script runner needs from a running game. The app implements it over the real
// engine; tests can implement it over a bare one.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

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
  virtual void MarkDumped() = 0;  // sounds and log lines start again from here
  virtual bool SetValue(const std::string& path, const nlohmann::json& value, std::string* error) = 0;
  virtual bool Screenshot(const std::string& file, std::string* error) = 0;
  // Centre of the active object named (or path "a/b/c") in reference pixels.
  virtual std::optional<Vec2> ClickPoint(const std::string& nameOrPath) = 0;
  virtual bool IsActive(const std::string& nameOrPath) = 0;
  virtual bool quitRequested() = 0;
};

}  // namespace fz
