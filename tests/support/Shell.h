#pragma once
// Runs a shell command line of the test's own making (never outside input) and collects
// what it printed, stdout and stderr together.
#include <string>

namespace fz::test {

struct ShellResult {
  int code;  // the exit status, or -1 when it did not exit normally
  std::string out;
};

ShellResult RunShell(const std::string& command);
// The text in single quotes for the shell.
std::string ShellQuote(const std::string& text);

}  // namespace fz::test
