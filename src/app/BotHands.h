#pragma once
// The player bot's hands: taps, drags and keys through the game's input, as a person's
// finger and keyboard arrive, with the frames they take. Every frame goes through the host,
// and each one is reported to whoever keeps the bot's clock (its timeline).
#include <functional>
#include <limits>

#include "app/ScriptHost.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace fz {

class BotHands {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  explicit BotHands(ScriptHost& host) : host_(host) {}

  // Runs n frames (fewer when the game quits or the hands' time is up).
  void Frames(long long n);
  void Wait(double seconds);
  // Down, a frame, up, a frame.
  void Tap(Vec2 at);
  // Down at `from`, moves there over `seconds`, up.
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Press(Key key);

  long long frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) * kFrame; }
  // The hands stop after this many frames: a bot's time is exact.
  void StopAfter(long long frames) { limit_ = frames; }
  // The game quit, or the hands' time is up.
  bool quit() { return frames_ >= limit_ || host_.quitRequested(); }
  ScriptHost& host() { return host_; }

  // Runs after every frame the hands step.
  std::function<void()> onFrame;

 private:
  ScriptHost& host_;
  long long frames_ = 0;
  long long limit_ = std::numeric_limits<long long>::max();
};

}  // namespace fz
