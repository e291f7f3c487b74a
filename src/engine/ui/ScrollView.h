#pragma once
// A vertical (or horizontal) scroll view: dragging moves its content inside the viewport,
// which clips it (give the viewport a RectMask); the content cannot leave the viewport's
// edges, content shorter than the view stays at its top. After a release the content glides
// on and slows down (real time, so tests step it exactly). The content is a direct child of
// the viewport. A wheel turn over the viewport moves the content at once. An optional
// scrollbar handle shows which part is in view.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace fz {

class RectTransform;

class ScrollView : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  UiEvent<Vec2> onValueChanged;  // the normalized position

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* r);
  // Defaults to the scroll view's own rectangle.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r);
  RectTransform* scrollbarHandle() const { return handle_.get(); }
  void SetScrollbarHandle(RectTransform* r);
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second

  // 1 at the top, 0 at the bottom (0 when the content fits).
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float p);
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void LateUpdate() override;

 private:
  // Content and view edges in the viewport's space: min x, min y, max x, max y.
  bool Edges(Rect* content, Rect* view) const;
  // What to add to the content position to bring it back inside the edges.
  Vec2 ClampOffset() const;
  void MoveContentTo(Vec2 anchored);
  void ShowHandle();

  Handle<RectTransform> content_, viewport_, handle_;
  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_, lastPosition_, velocity_;
};

}  // namespace fz
