#pragma once
// One primary pointer (mouse or touch) and the keys, as seen by this frame. Positions are in
// reference pixels of the 1080 x 1920 portrait canvas, origin top left. Events arrive from
// the window backend or from scripts through the Inject calls and take effect at the start
// of the next frame, in the order they came.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace fz {

enum class Key { Escape, Enter, Space, Left, Right, Up, Down, F1, M, Count };

// One pointer, key or wheel event as it reached the input.
struct InputEvent {
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Scroll };
  Kind kind = Kind::Move;
  Vec2 pos{};  // reference pixels; the wheel's turn for Scroll
  Key key = Key::Count;
};

class Input : public EngineService {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  explicit Input(Engine& engine);
  ~Input() override;

  bool GetPointerDown() const { return pointerDown_; }  // went down this frame
  bool GetPointer() const { return pointerHeld_; }       // held this frame
  bool GetPointerUp() const { return pointerUp_; }      // went up this frame
  Vec2 pointerPosition() const { return pointerPos_; }
  // The pointer in world units through the main camera (the default view when there is none).
  Vec2 pointerWorldPosition() const;
  bool GetKeyDown(Key k) const { return keyDown_[static_cast<int>(k)]; }
  bool GetKey(Key k) const { return keyHeld_[static_cast<int>(k)]; }
  bool GetKeyUp(Key k) const { return keyUp_[static_cast<int>(k)]; }
  // A wheel turn this frame in reference pixels: y > 0 goes on down a list, x > 0 on to the right.
  Vec2 scrollDelta() const { return scroll_; }

  void InjectPointerDown(Vec2 ref);
  void InjectPointerMove(Vec2 ref);
  void InjectPointerUp(Vec2 ref);
  void InjectKey(Key k, bool down);
  void InjectScroll(Vec2 delta);
  void Inject(const InputEvent& e) { queue_.push_back(e); }
  static bool KeyFromName(const std::string& name, Key* out);
  static const char* KeyName(Key k);

  // Hears every event as the frame applies it, in order (a session recorder); null for none.
  void SetListener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }

  // Engine side: applies the queued events (runs as the Input frame hook).
  void BeginFrame();

 private:
  Engine& engine_;
  int hook_;
  std::vector<InputEvent> queue_;
  std::function<void(const InputEvent&)> listener_;
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  Vec2 pointerPos_{};
  Vec2 scroll_{};
  bool keyDown_[static_cast<int>(Key::Count)] = {};
  bool keyHeld_[static_cast<int>(Key::Count)] = {};
  bool keyUp_[static_cast<int>(Key::Count)] = {};
};

}  // namespace fz
