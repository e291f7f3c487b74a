// The page's FrameLoop: the browser's animation frames drive the game, and the page's
// visibility pauses and resumes it (a hidden page gets no frames, so the pause cannot wait
// for the next one: it runs from the visibility event itself).
#include "platform/FrameLoop.h"

#include <emscripten.h>

namespace fz {

namespace {
void Tick(void* arg) {
  auto* calls = static_cast<FrameLoopCalls*>(arg);
  if (calls->frame()) return;
  emscripten_cancel_main_loop();
  calls->finish();
  delete calls;
}

EM_JS(void, fz_watch_visibility, (void* calls), {
  document.addEventListener('visibilitychange', function () {
    _fz_frame_loop_hidden(calls, document.visibilityState === 'hidden' ? 1 : 0);
  });
});
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void fz_frame_loop_hidden(void* arg, int hidden) {
  auto* calls = static_cast<FrameLoopCalls*>(arg);
  if (calls->pageHidden) calls->pageHidden(hidden != 0);
}

int FrameLoop::Run(FrameLoopCalls given) {
  // Owned by the browser's loop from here on: this stack frame is unwound right away.
  auto* calls = new FrameLoopCalls(std::move(given));
  fz_watch_visibility(calls);
  emscripten_set_main_loop_arg(Tick, calls, 0, 1);
  return 0;
}

}  // namespace fz
