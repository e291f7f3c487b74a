/*
 * Derives a rectangle from its parent's and keeps the anchored position and the Transform's local
 * position in step. rect and AnchorReference climb the parents on each call and cache nothing.
 * Apply writes the local position and notes the Transform's version; SyncFromTransform reads the
 * position back when that version has moved on. Setters therefore sync, change their field, then
 * apply, and those that alter the size or the reference point apply to the whole subtree, since
 * children are placed against this rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace fz {

RectTransform& RectTransform::Of(GameObject& obj) {
  if (auto* rt = obj.GetComponent<RectTransform>()) return *rt;
  return *obj.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
  // Placed by nothing but its Transform so far: it stays where the Transform put it.
  if (!applied_) {
    anchoredPosition_ = transform().localPosition().xy() - AnchorReference();
    applied_ = true;
  }
  SyncFromTransform();
  Apply();
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 200 + 20 =
// 220, and a pivot of 0.5 puts x at -110. Equal anchors span nothing, so the size is then the size
// delta alone.
Rect RectTransform::rect() const {
  Vec2 span{};
  if (RectTransform* p = parentRect()) {
    Rect pr = p->rect();
    span = {pr.w * (anchorMax_.x - anchorMin_.x), pr.h * (anchorMax_.y - anchorMin_.y)};
  }
  Vec2 size = span + sizeDelta_;
  return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vec2 lo{pr.x + pr.w * anchorMin_.x, pr.y + pr.h * anchorMin_.y};
  Vec2 hi{pr.x + pr.w * anchorMax_.x, pr.y + pr.h * anchorMax_.y};
  // The pivot also picks the point between the anchors: for a parent from -200 to 200, anchors
  // 0.25 and 1 lie at -100 and 200, and a pivot of 0.5 gives 50.
  return {math::Lerp(lo.x, hi.x, pivot_.x), math::Lerp(lo.y, hi.y, pivot_.y)};
}

void RectTransform::SyncFromTransform() const {
  const Transform& t = transform();
  // Before the first placement the anchored position is the one being set, not derived.
  if (!applied_ || t.version() == appliedVersion_) return;
  anchoredPosition_ = t.localPosition().xy() - AnchorReference();
  appliedVersion_ = t.version();
}

void RectTransform::Apply() {
  Transform& t = transform();
  Vec2 p = AnchorReference() + anchoredPosition_;
  Vec3 lp = t.localPosition();
  // Skipped when nothing moved, so the Transform is not touched needlessly. z is kept as it is.
  if (lp.x != p.x || lp.y != p.y) t.SetLocalPosition({p.x, p.y, lp.z});
  // Noted after the write, or this move would later pass for one made from outside.
  appliedVersion_ = t.version();
  applied_ = true;
}

void RectTransform::ApplySubtree() {
  Apply();
  for (Transform* c : transform().children())
    if (auto* rt = c->gameObject().GetComponent<RectTransform>()) {
      // Without this the Apply that follows would overwrite a move made directly on the child's
      // Transform.
      rt->SyncFromTransform();
      rt->ApplySubtree();
    }
}

void RectTransform::Refresh() {
  SyncFromTransform();
  ApplySubtree();
}

Vec2 RectTransform::anchoredPosition() const {
  SyncFromTransform();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  SyncFromTransform();
  anchoredPosition_ = p;
  Apply();
}

void RectTransform::SetAnchorMin(Vec2 a) { SetAnchors(a, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 a) { SetAnchors(anchorMin_, a); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Must precede the change of anchors: a direct move has to be measured from the old reference
  // point.
  SyncFromTransform();
  anchorMin_ = min;
  anchorMax_ = max;
  ApplySubtree();
}

void RectTransform::SetPivot(Vec2 p) {
  SyncFromTransform();
  pivot_ = p;
  ApplySubtree();
}

void RectTransform::SetSizeDelta(Vec2 s) {
  SyncFromTransform();
  sizeDelta_ = s;
  ApplySubtree();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2::Scale(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
  // offsetMin syncs on the way. With size delta 100, pivot 0.5 and position 0 it is -50; asking
  // for -30 gives d = 20, size 80 and position 10, so offsetMax stays at 50.
  Vec2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPosition_ += Vec2::Scale(d, Vec2{1, 1} - pivot_);
  ApplySubtree();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  sizeDelta_ += d;
  // The mirror case: moving the pivot by d * pivot while the size grows by d leaves offsetMin in
  // place.
  anchoredPosition_ += Vec2::Scale(d, pivot_);
  ApplySubtree();
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x, r.y + r.h, 0});
  out[2] = t.TransformPoint({r.x + r.w, r.y + r.h, 0});
  out[3] = t.TransformPoint({r.x + r.w, r.y, 0});
}

}  // namespace fz
