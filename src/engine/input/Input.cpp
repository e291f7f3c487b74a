/*
 * Turns queued events into the pointer, key and wheel state of one frame. The Inject calls only
 * append to the queue; the engine's Input phase runs BeginFrame, which clears the one-frame flags
 * and applies the queue in order. Held flags and the pointer position carry over between frames.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/render/Renderer.h"

namespace fz {

Input::Input(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::Input, [this] { BeginFrame(); });
}

// The hook captures this, so it must not outlive the object.
Input::~Input() { engine_.RemoveHook(hook_); }

Vec2 Input::pointerWorldPosition() const {
  Renderer* r = engine_.FindService<Renderer>();
  return (r ? r->view() : CameraView{}).ScreenToWorld(pointerPos_);
}

using Ev = InputEvent::Kind;

void Input::InjectPointerDown(Vec2 ref) { queue_.push_back({Ev::Down, ref, Key::Count}); }
void Input::InjectPointerMove(Vec2 ref) { queue_.push_back({Ev::Move, ref, Key::Count}); }
void Input::InjectPointerUp(Vec2 ref) { queue_.push_back({Ev::Up, ref, Key::Count}); }
void Input::InjectKey(Key k, bool down) { queue_.push_back({down ? Ev::KeyDown : Ev::KeyUp, {}, k}); }
void Input::InjectScroll(Vec2 delta) { queue_.push_back({Ev::Scroll, delta, Key::Count}); }

namespace {
constexpr std::pair<const char*, Key> kKeyNames[] = {
    {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Space", Key::Space}, {"Left", Key::Left},
    {"Right", Key::Right},   {"Up", Key::Up},       {"Down", Key::Down},   {"F1", Key::F1}, {"M", Key::M}};
}  // namespace

const char* Input::KeyName(Key k) {
  for (auto& [n, key] : kKeyNames)
    if (key == k) return n;
  return "";
}

// The match is exact, including case; out is left alone when the name is unknown.
bool Input::KeyFromName(const std::string& name, Key* out) {
  for (auto& [n, k] : kKeyNames)
    if (name == n) {
      *out = k;
      return true;
    }
  return false;
}

void Input::BeginFrame() {
  pointerDown_ = pointerUp_ = false;
  scroll_ = {};
  for (auto& k : keyDown_) k = false;
  for (auto& k : keyUp_) k = false;
  // Moved out first, so that an event injected by the listener waits for the next frame instead of
  // changing the vector being walked.
  auto events = std::move(queue_);
  queue_.clear();
  for (auto& e : events) {
    if (listener_) listener_(e);
    int k = static_cast<int>(e.key);
    switch (e.kind) {
      // A press and release in one frame set both edge flags and end with held false, so a quick
      // tap is still seen.
      case Ev::Down: pointerDown_ = pointerHeld_ = true; pointerPos_ = e.pos; break;
      case Ev::Move: pointerPos_ = e.pos; break;
      case Ev::Up: pointerUp_ = true; pointerHeld_ = false; pointerPos_ = e.pos; break;
      case Ev::KeyDown: keyDown_[k] = keyHeld_[k] = true; break;
      case Ev::KeyUp: keyUp_[k] = true; keyHeld_[k] = false; break;
      case Ev::Scroll: scroll_ += e.pos; break;
    }
  }
}

}  // namespace fz
