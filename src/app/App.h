#pragma once
// One run of the game: sets up paths and logging, makes the engine (steady clock in a
// window, manual clock headless), installs the game and runs frames until quit.
#include "app/CommandLine.h"

namespace fz {

class App {
 public:
  // Exit code: 0 fine, 1 failed at run time, 2 bad input.
  static int Run(const Options& options);
};

}  // namespace fz
