#pragma once
// A value between minValue and maxValue, drawn by a fill rectangle whose right anchor follows
// the value (and a handle that sits on it). While it takes input, a press or a drag across it
// sets the value from the pointer. Level and HP bars are sliders that take no input; they keep
// their colours when not interactable.
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace fz {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
 public:
  Slider();

  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 across the range.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  RectTransform* fillRect() const { return fill_.get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* r);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void Awake() override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 screen);
  void ShowValue();

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Handle<RectTransform> fill_, handle_;
};

}  // namespace fz
