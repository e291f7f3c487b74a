#include <fmt/format.h>

#include <csignal>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  // A closed pipe on an output must fail the write, not end the game: the log drops it.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = fz::CommandLine::Parse(args, &error);
  if (!options) {
    fz::Log::Print(stderr, fmt::format("fuzzlet: {}\n{}", error, fz::CommandLine::Usage()));
    return 2;
  }
  return fz::App::Run(*options);
}
