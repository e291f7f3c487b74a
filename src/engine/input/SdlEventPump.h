#pragma once
// The desktop window's events as input: pointer and keys (in reference pixels through the
// window's letterbox), the back key, F11 or Alt+Enter for fullscreen, pause and resume on
// minimizing or losing focus (and coming back), and a quit request. SDL headers stay in the
// .cpp.
#include <functional>

namespace fz {

class Engine;
class SdlWindow;

class SdlEventPump {
 public:
  // The window's size in points (as mouse events come) and in pixels (as it is drawn).
  struct Surface {
    int windowWidth, windowHeight, pixelWidth, pixelHeight;
  };

  // A page pauses the game when it is hidden, not when its window loses focus, and must never
  // block waiting for events: the browser's own frame callbacks drive it.
  enum class PauseSource { Window, Page };
  explicit SdlEventPump(PauseSource pauses = PauseSource::Window) : pauses_(pauses) {}

  // Feeds this frame's events to the engine's input; handles fullscreen, pause, resume and quit.
  void Poll(Engine& engine, SdlWindow& window);
  // The same against given sizes and without a window (fullscreen requests are only counted).
  void Poll(Engine& engine, Surface surface) { Drain(engine, surface, nullptr); }
  int fullscreenToggles() const { return fullscreenToggles_; }
  // Hears each pause and resume the window causes, after the engine did (a session recorder).
  std::function<void(bool paused)> onPause;

 private:
  void Drain(Engine& engine, Surface surface, SdlWindow* window);
  PauseSource pauses_;
  bool pausedReported_ = false;
  long long primaryFinger_ = -1;  // the finger that drives the pointer; others are ignored
  int fullscreenToggles_ = 0;
};

}  // namespace fz
