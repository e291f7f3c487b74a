/*
 * Keeps a clamped value and mirrors it into the anchors of the fill and the handle. Both setters,
 * the range and the pointer end in Set, which clamps, rounds, redraws and then tells listeners if
 * the value really changed. Pointer input goes through the normalized position first, so it works
 * for any range.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace fz {

Slider::Slider() {
  look().disabledColor = Color::White();
  look().pressedColor = Color::White();
  look().pressedScale = 1;
}

void Slider::Awake() {
  Selectable::Awake();
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  // A maximum below the minimum collapses the range to one point, where normalizedValue gives 0
  // rather than dividing by zero.
  max_ = max < min ? min : max;
  // Pulls the value into the new range without an event, so listeners hear nothing when a range
  // change moves it.
  Set(value_, false);
  ShowValue();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, false);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float n) { SetValue(math::Lerp(min_, max_, math::Clamp01(n))); }

void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  ShowValue();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  ShowValue();
}

void Slider::Set(float v, bool notify) {
  v = math::Clamp(v, min_, max_);
  if (wholeNumbers_) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
  float n = normalizedValue();
  // Only the x anchors follow the value; the y anchors keep their layout. At 0.25 the fill spans
  // the left quarter and both handle anchors sit at 0.25.
  if (RectTransform* f = fill_.get()) f->SetAnchors({0, f->anchorMin().y}, {n, f->anchorMax().y});
  if (RectTransform* h = handle_.get()) h->SetAnchors({n, h->anchorMin().y}, {n, h->anchorMax().y});
}

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform& area = RectTransform::Of(gameObject());
  Vec2 local;
  if (!UiSystem::ScreenToLocal(area, screen, &local)) return;
  Rect r = area.rect();
  if (r.w <= 0) return;
  // The rectangle's left edge need not be 0: with x -50 and width 200, a local x of 0 gives 0.25.
  // A drag past either end is clamped to that end.
  SetNormalizedValue((local.x - r.x) / r.w);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace fz
