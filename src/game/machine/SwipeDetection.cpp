#include "game/machine/SwipeDetection.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace fz {

void SwipeDetection::Start() { rect_ = gameObject().GetComponent<RectTransform>(); }

void SwipeDetection::Update() {
  Input& input = engine().Service<Input>();
  if (!touching_ && input.GetPointer()) {
    touching_ = true;
    started_ = false;
    Vec2 p = input.pointerPosition();
    if (rect_ && UiSystem::ScreenBounds(*rect_).Contains(p)) {
      started_ = true;
      startPos_ = p;
      startTime_ = time().time();
    }
  } else if (touching_ && !input.GetPointer()) {
    touching_ = false;
    Released(input.pointerPosition());
  }
}

void SwipeDetection::Released(Vec2 at) {
  // A press outside the rectangle took no start; measuring it from an older gesture's start
  // would report swipes nobody made.
  if (!started_) return;
  float dx = at.x - startPos_.x;
  float dy = startPos_.y - at.y;  // screen y grows downwards; up is positive here
  double t = time().time() - startTime_;
  float len = std::sqrt(dx * dx + dy * dy);
  bool quick = t < maxSwipeTime;
  bool longEnough = len > minSwipeDistance;
  bool vertical = std::fabs(dx) < comfortZoneVerticalSwipe && quick && longEnough;
  bool horizontal = std::fabs(dy) < comfortZoneHorizontalSwipe && quick && longEnough;
  if (vertical && dy >= 0 && OnSwipeUp) OnSwipeUp();
  if (vertical && dy < 0 && OnSwipeDown) OnSwipeDown();
  if (horizontal && dx < 0 && OnSwipeLeft) OnSwipeLeft();
  if (horizontal && dx >= 0 && OnSwipeRight) OnSwipeRight();
}

}  // namespace fz
