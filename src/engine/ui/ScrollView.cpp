/*
 * Moves a content rectangle behind a viewport by drag, wheel, glide or a set position. These paths
 * meet in MoveContentTo, which holds locked axes still, corrects the result with ClampOffset and,
 * if the content really moved, updates the handle and raises onValueChanged. OnBeginDrag stores
 * the start points that OnDrag measures from, while LateUpdate turns the content's movement during
 * a drag into the velocity that carries it on afterwards.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace fz {

namespace {
// Offset along one axis: past the far edge comes back, shorter content sits at the start.
float AxisOffset(float cMin, float cMax, float vMin, float vMax, bool pinToMax) {
  // pinToMax says which side is the start: the top for the vertical axis, as y points up, and the
  // left for the horizontal. Content from 0 to 50 in a view from 0 to 200 moves by 150 when pinned
  // to the maximum.
  if (cMax - cMin <= vMax - vMin) return pinToMax ? vMax - cMax : vMin - cMin;
  // The content is longer than the view here, so at most one of these two tests holds. Content
  // from -150 to 150 in a view from 0 to 200 comes back by 50.
  if (cMax < vMax) return vMax - cMax;
  if (cMin > vMin) return vMin - cMin;
  return 0;
}
}  // namespace

void ScrollView::SetContent(RectTransform* r) { content_ = r; }
void ScrollView::SetViewport(RectTransform* r) { viewport_ = r; }
void ScrollView::SetScrollbarHandle(RectTransform* r) { handle_ = r; }

RectTransform* ScrollView::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

bool ScrollView::Edges(Rect* content, Rect* view) const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return false;
  // The content's box is worked out in its parent's space and the view's in its own, so comparing
  // them relies on the content being a direct child of the viewport.
  Rect cr = c->rect();
  Vec3 lp = c->transform().localPosition();
  Vec3 s = c->transform().localScale();
  *content = {lp.x + cr.x * s.x, lp.y + cr.y * s.y, cr.w * s.x, cr.h * s.y};
  *view = v->rect();
  return true;
}

Vec2 ScrollView::ClampOffset() const {
  Rect c, v;
  if (!Edges(&c, &v)) return {};
  Vec2 o;
  if (horizontal) o.x = AxisOffset(c.x, c.x + c.w, v.x, v.x + v.w, false);
  if (vertical) o.y = AxisOffset(c.y, c.y + c.h, v.y, v.y + v.h, true);
  return o;
}

void ScrollView::MoveContentTo(Vec2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vec2 old = c->anchoredPosition();
  if (!horizontal) p.x = old.x;
  if (!vertical) p.y = old.y;
  // Placed first and corrected afterwards, because ClampOffset measures the content where it now
  // stands.
  c->SetAnchoredPosition(p);
  Vec2 fix = ClampOffset();
  if (fix.x != 0 || fix.y != 0) c->SetAnchoredPosition(c->anchoredPosition() + fix);
  // Compared after the correction, so pushing against an edge raises no event.
  if (!(c->anchoredPosition() == old)) {
    ShowHandle();
    onValueChanged.Invoke({0, verticalNormalizedPosition()});
  }
}

float ScrollView::verticalNormalizedPosition() const {
  Rect c, v;
  if (!Edges(&c, &v) || c.h <= v.h) return 0;
  // 1 is the top and 0 the bottom. With content 300 high, a view of 200 and the content's top 50
  // above the view's, this is 1 - 50 / 100 = 0.5. The early return keeps the divisor above zero.
  return math::Clamp01(1 - ((c.y + c.h) - (v.y + v.h)) / (c.h - v.h));
}

void ScrollView::SetVerticalNormalizedPosition(float p) {
  Rect c, v;
  RectTransform* rc = content_.get();
  if (!Edges(&c, &v) || !rc || c.h <= v.h) return;
  // The inverse of verticalNormalizedPosition: for the same sizes, p = 0.25 wants the content's
  // top 75 above the view's.
  float wantTop = v.y + v.h + (1 - math::Clamp01(p)) * (c.h - v.h);
  MoveContentTo(rc->anchoredPosition() + Vec2{0, wantTop - (c.y + c.h)});
}

void ScrollView::OnPointerDown(const PointerEventData&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(const PointerEventData& e) {
  RectTransform* v = viewport();
  // From where the finger went down, so the content stays under it once the drag starts.
  if (!content_ || !v || !UiSystem::ScreenToLocal(*v, e.pressPosition, &pointerStart_)) return;
  dragging_ = true;
  velocity_ = {};
  contentStart_ = content_->anchoredPosition();
  lastPosition_ = contentStart_;
}

void ScrollView::OnDrag(const PointerEventData& e) {
  RectTransform* v = viewport();
  Vec2 local;
  if (!dragging_ || !v || !UiSystem::ScreenToLocal(*v, e.position, &local)) return;
  // Measured from the start of the drag, not from the last event, so distance lost at an edge does
  // not shift the content against the pointer when it comes back.
  MoveContentTo(contentStart_ + (local - pointerStart_));
}

void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  float dt = engine().time().unscaledDeltaTime();
  // dt divides the movement further down, so a frame without time is skipped.
  if (dt <= 0) return;
  Vec2 pos = c->anchoredPosition();
  Vec2 wheel = engine().Service<Input>().scrollDelta();
  RectTransform* v = viewport();
  Vec2 local;
  if (!dragging_ && (wheel.x != 0 || wheel.y != 0) && v &&
      UiSystem::ScreenToLocal(*v, engine().Service<Input>().pointerPosition(), &local) && v->rect().Contains(local)) {
    // A wheel over the view moves the content straight away, without a glide.
    velocity_ = {};
    MoveContentTo(pos + Vec2{-wheel.x, wheel.y});
    pos = c->anchoredPosition();
  }
  if (dragging_) {
    Vec2 now = (pos - lastPosition_) / dt;
    // Blends towards the newest speed so one uneven frame does not decide the glide: at dt = 0.02
    // it goes a fifth of the way, from 0.1 upwards all of it.
    velocity_ = math::Lerp(velocity_, now, std::min(1.0f, dt * 10));
  } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
    // The rate is what remains after one second, whatever the frame rate: at 0.1 a speed of 1000
    // falls to 100 in a second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (velocity_.Length() < 1) velocity_ = {};
    MoveContentTo(pos + velocity_ * dt);
    Vec2 after = c->anchoredPosition();
    // Stopped by an edge.
    if (std::fabs(after.y - (pos.y + velocity_.y * dt)) > 1e-3f) velocity_.y = 0;
    if (std::fabs(after.x - (pos.x + velocity_.x * dt)) > 1e-3f) velocity_.x = 0;
  } else if (!inertia) {
    velocity_ = {};
  }
  lastPosition_ = c->anchoredPosition();
  // Repeated outside a drag even without movement, since the content or the view may have changed
  // size.
  if (!dragging_) ShowHandle();
}

void ScrollView::ShowHandle() {
  RectTransform* h = handle_.get();
  Rect c, v;
  if (!h || !Edges(&c, &v)) return;
  float visible = c.h > 0 ? math::Clamp01(v.h / c.h) : 1;
  // The handle covers the visible share of its track: a view of 200 over content of 400 gives 0.5,
  // so it spans 0.5 to 1 at the top and 0 to 0.5 at the bottom.
  float lo = (1 - visible) * verticalNormalizedPosition();
  Vec2 min{h->anchorMin().x, lo}, max{h->anchorMax().x, lo + visible};
  // SetAnchors places the handle's whole subtree again, so it is called only on a change.
  if (!(h->anchorMin() == min) || !(h->anchorMax() == max)) h->SetAnchors(min, max);
}

}  // namespace fz
