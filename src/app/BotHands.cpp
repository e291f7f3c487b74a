/*
 * Turns taps, drags, keys and waits into injected input followed by stepped frames, all run
 * through Frames.
 */
#include "app/BotHands.h"

#include <algorithm>
#include <cmath>

namespace fz {

void BotHands::Frames(long long n) {
  // quit() is asked before each step, so a gesture cut short by the limit still injects its
  // release but gets no frame for it.
  for (long long i = 0; i < n && !quit(); ++i) {
    host_.StepFrame();
    ++frames_;
    if (onFrame) onFrame();
  }
}

// Wait(0.4) runs 24 frames; Wait(0) still runs one.
void BotHands::Wait(double seconds) { Frames(std::max<long long>(1, std::llround(seconds / kFrame))); }

void BotHands::Tap(Vec2 at) {
  host_.input().InjectPointerDown(at);
  Frames(1);
  host_.input().InjectPointerUp(at);
  Frames(1);
}

void BotHands::Drag(Vec2 from, Vec2 to, double seconds) {
  long long steps = std::max<long long>(1, std::llround(seconds / kFrame));
  host_.input().InjectPointerDown(from);
  Frames(1);
  for (long long i = 1; i <= steps; ++i) {
    host_.input().InjectPointerMove(math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  host_.input().InjectPointerUp(to);
  Frames(1);
}

void BotHands::Press(Key key) {
  host_.input().InjectKey(key, true);
  Frames(1);
  host_.input().InjectKey(key, false);
  Frames(1);
}

}  // namespace fz
