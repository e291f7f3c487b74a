#pragma once
// The rectangle of a UI element, placed in its parent's rectangle by anchors (0..1 of the
// parent, min and max corners), a pivot (0..1 of its own size), an anchored position (pivot
// from the anchors' reference point) and a size delta (size beyond the anchors' span). It
// keeps its object's Transform local position in step, both ways: moving the Transform moves
// the anchored position. Units are canvas units (reference pixels on a screen canvas), y up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace fz {

class GameObject;

class RectTransform : public Component {
 public:
  // The object's RectTransform, added if it has none.
  static RectTransform& Of(GameObject& obj);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p);
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s);
  // Lower-left corner's offset from the lower-left anchor, and upper-right from upper-right.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // The rectangle in its own local space (the pivot at the origin).
  Rect rect() const;
  // The parent's RectTransform, or null (then the parent rectangle is empty at the origin).
  RectTransform* parentRect() const;
  // World corners: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vec3 out[4]) const;

  // Takes in moves made directly on the Transform and places this subtree again.
  void Refresh();

  void Awake() override;

 private:
  Vec2 AnchorReference() const;  // where the pivot sits with a zero anchored position
  void SyncFromTransform() const;
  void Apply();
  void ApplySubtree();

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  mutable unsigned appliedVersion_ = 0;
  mutable bool applied_ = false;
};

}  // namespace fz
