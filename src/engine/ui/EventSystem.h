#pragma once
// Turns the primary pointer into UI events, once per frame right after the input is read:
// pointer down to the topmost raycast target (or the nearest parent that handles it), then
// drags once the pointer has moved dragThreshold reference pixels, and on release pointer up
// and a click when the release is over the object that took the press. A drag taken by
// another object (a scroll view around a button) cancels the press, so it does not click.
// It also answers whether the pointer is over a UI element, for play input, and presses
// the button given Enter or Space when that key goes down (PressKeyButton).
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace fz {

class GameObject;
class Input;
class UiSystem;

enum class Key;

class EventSystem : public EngineService {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem() override;

  // The pointer (at its position this frame) is over a raycast target of a canvas.
  bool IsPointerOverGameObject();
  bool IsPointerOverGameObject(Vec2 screen);
  // The topmost raycast target's object under a screen point, or null.
  GameObject* RaycastTop(Vec2 screen);

  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float px) { dragThreshold_ = px; }
  GameObject* pressedObject() const { return press_.get(); }
  bool dragging() const { return dragging_; }

  // Engine side: runs as an input hook.
  void Process();
  // Presses the button with this key that is the top of its screen; false when none is.
  bool PressKeyButton(Key key);

 private:
  void Release(bool withClick);

  Engine& engine_;
  Input& input_;
  int hook_ = 0;
  float dragThreshold_ = 10;
  Handle<GameObject> press_;  // took the press (down or click handler)
  Handle<GameObject> click_;  // the click handler found at the press
  Handle<GameObject> drag_;   // would take a drag
  bool pressing_ = false;
  bool dragging_ = false;
  PointerEventData data_;
};

}  // namespace fz
