#pragma once
// Reports swipes over its own UI rectangle: a press inside it starts a gesture, the release
// measures it. Up and down need little sideways travel, left and right little vertical
// travel; all need to be quick and long enough. The four tests are independent, so one
// diagonal release can report a vertical and a horizontal swipe; a press that began outside
// the rectangle reports nothing. Distances are screen
// pixels (reference canvas), times seconds of game time.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace fz {

class RectTransform;

class SwipeDetection : public Component {
 public:
  std::function<void()> OnSwipeLeft;
  std::function<void()> OnSwipeRight;
  std::function<void()> OnSwipeUp;
  std::function<void()> OnSwipeDown;
  float minSwipeDistance = 14;
  float comfortZoneVerticalSwipe = 500;
  float comfortZoneHorizontalSwipe = 500;
  float maxSwipeTime = 1;

  void Start() override;
  void Update() override;

 private:
  void Released(Vec2 at);

  Handle<RectTransform> rect_;
  bool touching_ = false;
  bool started_ = false;  // the press began inside the rectangle
  Vec2 startPos_;
  double startTime_ = 0;
};

}  // namespace fz
