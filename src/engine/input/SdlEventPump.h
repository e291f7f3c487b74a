#pragma once
// The desktop window's events as input: pointer and keys (in reference pixels through the
// window's letterbox), the back key, pause and resume on minimizing or losing focus, and a
// quit request. SDL headers stay in the .cpp.
namespace fz {

class Engine;
class SdlWindow;

class SdlEventPump {
 public:
  // Feeds this frame's events to the engine's input; handles pause, resume and quit.
  void Poll(Engine& engine, SdlWindow& window);

 private:
  bool pausedReported_ = false;
  long long primaryFinger_ = -1;  // the finger that drives the pointer; others are ignored
};

}  // namespace fz
