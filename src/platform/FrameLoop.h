#pragma once
// Runs a windowed game's frames until it quits. A desktop loops here and returns the exit
// code. A page must never block: there the browser calls frame() from its own frame
// callbacks, pauses the game while the page is out of sight, and Run does not return.
#include <functional>

namespace fz {

struct FrameLoopCalls {
  std::function<bool()> frame;                  // one frame; false once the game is done
  std::function<void(bool hidden)> pageHidden;  // the page went out of sight or came back
  std::function<int()> finish;                  // after the last frame: the exit code
};

class FrameLoop {
 public:
  static int Run(FrameLoopCalls calls);
};

}  // namespace fz
