#pragma once
// Starts helper programs of the desktop (the opener, the notification client) with an
// argument vector, never through a shell, so a link or a text is always one argument.
#include <functional>
#include <string>
#include <vector>

namespace fz {

class ProcessRunner {
 public:
  // Exit status of a finished program, or -1 when it died by a signal.
  using OnExit = std::function<void(int status)>;
  virtual ~ProcessRunner() = default;
  // argv[0] is looked up on PATH. False when the program could not be started at all.
  virtual bool Start(const std::vector<std::string>& argv, OnExit onExit) = 0;
  // Calls onExit for the programs that have finished; never blocks.
  virtual void Reap() = 0;
};

}  // namespace fz
