/*
 * Calls frame until it returns false, then returns finish's exit code.
 */
#include "platform/FrameLoop.h"

namespace fz {

int FrameLoop::Run(FrameLoopCalls calls) {
  while (calls.frame()) {
  }
  return calls.finish();
}

}  // namespace fz
