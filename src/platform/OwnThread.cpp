/*
 * Runs fn and blocks until it returns, so fn must not wait for the calling thread.
 */
#include "platform/OwnThread.h"

#include <thread>

namespace fz {

void OwnThread::RunAndJoin(const std::function<void()>& fn) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  fn();
#else
  // An exception that leaves fn on this thread ends the program.
  std::thread t(fn);
  t.join();
#endif
}

}  // namespace fz
