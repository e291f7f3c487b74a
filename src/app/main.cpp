#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = fz::CommandLine::Parse(args, &error);
  if (!options) {
    fmt::print(stderr, "fuzzlet: {}\n{}", error, fz::CommandLine::Usage());
    return 2;
  }
  return fz::App::Run(*options);
}
