/*
 * Lays a tappable hot spot over a target and reports its closing through the object's active
 * state. Both Show methods store the target, call Open to reset and place the guide at once, and
 * return a routine that waits for the object to go inactive. While it is open, Update runs the
 * fade and LateUpdate measures the target again, moves the hot spot with its dim pieces and swings
 * the hand. Each way of closing goes through Hide, whose deactivation is what releases the waiting
 * routine.
 */
#include "game/tutorial/ForceClickController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SceneLoader.h"
#include "game/core/SoundOnTouchDown.h"

namespace fz {

namespace {
bool Finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}
// Where a hand moves when it bobs away from the hot spot.
Vec2 AwayFrom(Direction d) {
  // Anchored y grows upwards, so Bottom moves by -1. Top shares the default case.
  switch (d) {
    case Direction::Bottom: return {0, -1};
    case Direction::Left: return {-1, 0};
    default: return {0, 1};
  }
}
}  // namespace

void ForceClickController::BindWidgets(WidgetBinder& b) {
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<CanvasGroup>();
  b.Bind(clickableRect, "clickableRect");
  b.Bind(focusedRectTop, "focusedRectTop");
  b.Bind(focusedRectBottom, "focusedRectBottom");
  b.Bind(focusedRectLeft, "focusedRectLeft");
  b.Bind(ring, "ring");
  const char* dims[] = {"dimTop", "dimBottom", "dimLeft", "dimRight"};
  // The order of these names fixes the indices that Place uses: 0 top, 1 bottom, 2 left, 3 right.
  for (size_t i = 0; i < dim.size(); ++i) b.Bind(dim[i], dims[i]);
}

void ForceClickController::Awake() {
  canvasGroup->SetAlpha(0);
  Handle<ForceClickController> self(this);
  clickableRect->onClick.AddListener([self] {
    if (self) self->OnFocusedRectClicked();
  });
  if (!clickableRect->gameObject().GetComponent<SoundOnTouchDown>())
    clickableRect->gameObject().AddComponent<SoundOnTouchDown>();
  gameObject().SetActive(false);
}

Routine ForceClickController::ShowFocusOnRectTransform(RectTransform& rect, Direction direction, bool animated,
                                                       bool hide) {
  rectTarget_ = &rect;
  // Only one of the two handles may be set. The rectangle is looked at first, so one left from an
  // earlier call would win over a new world target.
  worldTarget_.reset();
  // This method is not a coroutine itself: the guide is already open when it returns, even if the
  // caller awaits the routine later.
  Open(direction, animated, hide);
  return FadeInAndWaitUntilInactive(Handle<ForceClickController>(this));
}

Routine ForceClickController::ShowFocusOnTransform(GameObject& target, Direction direction, bool animated,
                                                   bool hide) {
  rectTarget_.reset();
  worldTarget_ = &target;
  Open(direction, animated, hide);
  return FadeInAndWaitUntilInactive(Handle<ForceClickController>(this));
}

Routine ForceClickController::FadeInAndWaitUntilInactive(Handle<ForceClickController> guide) {
  co_await WaitWhile([guide] { return guide && guide->gameObject().activeSelf(); });
}

void ForceClickController::Open(Direction direction, bool animated, bool hide) {
  hideOnClick = hide;
  direction_ = direction;
  closedByTap_ = false;
  gameObject().SetActive(true);
  // A load already under way (the screen still fading in) is not one that lifts the guide.
  loadingWhenShown_ = SceneLoader::isLoading();
  isAppearing = animated;
  shownSeconds_ = 0;
  canvasGroup->SetAlpha(animated ? 0 : 1);
  clickableRect->SetInteractable(!animated);
  focusedRectTop->SetActive(direction == Direction::Top);
  focusedRectBottom->SetActive(direction == Direction::Bottom);
  focusedRectLeft->SetActive(direction == Direction::Left);
  following_ = true;
  // Placed right away, so the guide does not appear for a frame over its previous target.
  Follow();
  MoveHands();
}

void ForceClickController::OnFocusedRectClicked() {
  if (!isShown() || isAppearing) return;
  if (hideOnClick) {
    // Set before Hide, because a waiting routine reads it once the object is inactive. Closing in
    // another way leaves the false that Open stored.
    closedByTap_ = true;
    Hide();
  }
  // The callback is emptied before it runs and after the guide has closed, so it can open the
  // guide again and store a new callback without losing it.
  if (auto clicked = std::exchange(onFocusOnRectClicked, nullptr)) clicked();
}

void ForceClickController::Hide() {
  following_ = false;
  isAppearing = false;
  gameObject().SetActive(false);
}

bool ForceClickController::isShown() const { return gameObject().activeSelf(); }

GameObject* ForceClickController::target() const {
  if (RectTransform* r = rectTarget_.get()) return &r->gameObject();
  return worldTarget_.get();
}

Rect ForceClickController::hotSpotOnScreen() const {
  return UiSystem::ScreenBounds(RectTransform::Of(clickableRect->gameObject()));
}

void ForceClickController::Update() {
  if (!isAppearing) return;
  shownSeconds_ += time().deltaTime();
  // Linear over kFadeSeconds: after 0.25 of 0.5 seconds alpha is 0.5. The last step may overshoot,
  // so the end value is set explicitly below.
  canvasGroup->SetAlpha(shownSeconds_ / kFadeSeconds);
  if (shownSeconds_ < kFadeSeconds) return;
  isAppearing = false;
  canvasGroup->SetAlpha(1);
  clickableRect->SetInteractable(true);
}

void ForceClickController::LateUpdate() {
  const bool loading = SceneLoader::isLoading();
  if (loading && !loadingWhenShown_) {
    Hide();
    return;
  }
  // Once the load that was running at opening has ended, the exemption ends too, and the next load
  // closes the guide.
  if (!loading) loadingWhenShown_ = false;
  if (following_) Follow();
  MoveHands();
}

bool ForceClickController::Follow() {
  if (!rectTarget_ && !worldTarget_) {
    following_ = false;  // the target is gone: the hot spot stays where it was
    return false;
  }
  Rect screen;
  // A failed measurement leaves following_ set, so the hot spot keeps its place and the next frame
  // tries again.
  if (!TargetOnScreen(&screen)) return false;
  Place(screen);
  return true;
}

bool ForceClickController::TargetOnScreen(Rect* out) const {
  Rect r;
  if (RectTransform* rect = rectTarget_.get()) {
    r = UiSystem::ScreenBounds(*rect);
  } else if (GameObject* obj = worldTarget_.get()) {
    Camera* camera = Camera::main(engine());
    if (!camera) return false;
    Vec3 at = camera->WorldToScreenPoint(obj->transform().position());
    Vec2 size = kWorldTargetSize;
    if (auto* own = obj->GetComponent<RectTransform>()) {
      Rect bounds = UiSystem::ScreenBounds(*own);
      if (bounds.w > 0 && bounds.h > 0) size = {bounds.w, bounds.h};
    }
    // The projected position is the centre of the box: a point at (500, 300) with the default size
    // gives x 390, y 190 and 220 by 220.
    r = {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  } else {
    return false;
  }
  if (!Finite(r)) return false;
  // Padding counts on both sides, then the minimum applies to each axis: a 200 by 60 target
  // becomes 240 by 150 around the same centre.
  const float w = std::max(r.w + 2 * kPadding, kMinSize), h = std::max(r.h + 2 * kPadding, kMinSize);
  const Vec2 c = r.Center();
  *out = {c.x - w / 2, c.y - h / 2, w, h};
  return true;
}

void ForceClickController::Place(const Rect& screen) {
  RectTransform& root = RectTransform::Of(gameObject());
  const Rect local = root.rect();
  // A screen with no size (a minimised window) gives nothing to measure by.
  if (!(local.w > 0) || !(local.h > 0)) return;
  Vec2 lowLeft, upRight;
  // Screen y grows downwards and local y upwards, so the lower-left corner is the one at screen.y
  // + screen.h.
  if (!UiSystem::ScreenToLocal(root, {screen.x, screen.y + screen.h}, &lowLeft) ||
      !UiSystem::ScreenToLocal(root, {screen.x + screen.w, screen.y}, &upRight))
    return;
  // From the guide's lower-left corner, where the hot spot and the dim pieces are anchored.
  const Vec2 origin{local.x, local.y};
  const Vec2 lo = lowLeft - origin, hi = upRight - origin;
  if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) return;
  RectTransform& hot = RectTransform::Of(clickableRect->gameObject());
  hot.SetAnchoredPosition((lo + hi) * 0.5f);
  hot.SetSizeDelta(hi - lo);
  const float W = local.w, H = local.h;
  auto put = [](RectTransform* piece, Vec2 at, Vec2 size) {
    if (!piece) return;
    piece->SetAnchoredPosition(at);
    // A hot spot that reaches past the screen's edge would give a piece a negative size; it is
    // clamped to zero instead.
    piece->SetSizeDelta({std::max(size.x, 0.0f), std::max(size.y, 0.0f)});
  };
  // Top and bottom span the full width, while left and right fill only the band between them, so
  // nothing overlaps. With W 1000, H 600, lo (300, 200) and hi (500, 350), the top is 1000 by 250,
  // the bottom 1000 by 200, the left 300 by 150 and the right 500 by 150.
  put(dim[0], {0, hi.y}, {W, H - hi.y});
  put(dim[1], {0, 0}, {W, lo.y});
  put(dim[2], {0, lo.y}, {lo.x, hi.y - lo.y});
  put(dim[3], {hi.x, lo.y}, {W - hi.x, hi.y - lo.y});
}

void ForceClickController::MoveHands() {
  GameObject* hand = direction_ == Direction::Bottom ? focusedRectBottom
                     : direction_ == Direction::Left ? focusedRectLeft
                                                     : focusedRectTop;
  RectTransform& r = RectTransform::Of(*hand);
  // Each hand rests against the hot spot's edge (its anchor) and bobs away from it and back.
  const double phase = time().time() * kHandBobPerSecond * 2 * 3.14159265358979;
  // The cosine form starts at 0 and peaks at kHandBob half a cycle later, so the hand never
  // crosses into the hot spot. The ring's alpha below uses the same phase and runs from 0.6 to 1.
  const float bob = kHandBob * static_cast<float>(0.5 - 0.5 * std::cos(phase));
  r.SetAnchoredPosition(AwayFrom(direction_) * bob);
  if (ring) {
    Color c = ring->color();
    c.a = 0.8f + 0.2f * static_cast<float>(std::sin(phase));
    ring->SetColor(c);
  }
}

}  // namespace fz
