#pragma once
// Runs a callback the way an outside service answers: from a thread of its own, joined at once
// so that the frame it lands in is fixed. A page without threads (the browser build) runs it on
// the calling thread, in the same frame.
#include <functional>

namespace fz {

class OwnThread {
 public:
  static void RunAndJoin(const std::function<void()>& fn);
};

}  // namespace fz
