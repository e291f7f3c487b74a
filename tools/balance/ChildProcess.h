#pragma once
// Runs a program as a child process from an argument vector (no shell, so no word of it is
// ever read as shell syntax), its output and errors appended to a file, and waits for it.
#include <string>
#include <vector>

namespace balance {

class ChildProcess {
 public:
  // The exit code; -1 with the reason when it could not start or did not exit by itself
  // (a signal is named). A child still running after `limitSeconds` of wall time (0: no
  // limit) is stopped: a game that stopped answering must not hold up a whole run.
  static int Run(const std::vector<std::string>& argv, const std::string& outputFile, std::string* error,
                 double limitSeconds = 0);
};

}  // namespace balance
