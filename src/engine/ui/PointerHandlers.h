#pragma once
// The pointer events the EventSystem delivers, and the interfaces a component implements to
// receive them. A component receives an event when it sits on the topmost raycast target under
// the pointer or on the nearest of its parents that handles that event.
#include "engine/core/Math.h"

namespace fz {

class GameObject;

struct PointerEventData {
  Vec2 position;                        // reference pixels, origin top left
  Vec2 delta;                           // movement since the last frame
  Vec2 pressPosition;                   // where the pointer went down
  GameObject* pointerPress = nullptr;   // the object that took the press
  GameObject* raycastTarget = nullptr;  // topmost raycast target under the pointer
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// Down and up on the same object, with no drag taken by another object in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace fz
