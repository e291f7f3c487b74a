#pragma once
// Collects the log lines written while it exists, to check what a failure reported.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fz::test {

class LogCapture {
 public:
  LogCapture() {
    id_ = Log::AddListener([this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
  }
  ~LogCapture() { Log::RemoveListener(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines at this level containing part.
  int Count(LogLevel level, const std::string& part = {}) const {
    int n = 0;
    for (auto& l : lines)
      if (l.level == level && l.text.find(part) != std::string::npos) ++n;
    return n;
  }
  // Lines at warning level or above.
  int Problems() const { return Count(LogLevel::Warning) + Count(LogLevel::Error); }

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  int id_;
};

}  // namespace fz::test
