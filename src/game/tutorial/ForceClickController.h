#pragma once
// The focus guide: a dim layer over the whole screen with one hot spot cut out over a
// widget or a world object, a pointing hand above, below or to the left of it, and a glowing
// ring. Only the hot spot takes a tap; everything else under the guide is out of reach. It
// fades in over kFadeSeconds (taps are ignored meanwhile), keeps the hot spot on its target
// every frame while the target moves (and stops following a target that is gone), and closes
// on the tap. A routine shows it, waits until it has closed and then performs the action the
// player was pointed at. It lifts itself when a scene starts loading. Built from the layout
// "focus_guide" by the screen that uses it.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/tutorial/Direction.h"

namespace fz {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;

class ForceClickController : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "focus_guide";
  static constexpr float kFadeSeconds = 0.5f;
  // Reference pixels: the hot spot reaches this far past its target, and is never smaller
  // than a touch target; a world object without a rectangle gets kWorldTargetSize.
  static constexpr float kPadding = 20;
  static constexpr float kMinSize = 150;
  static constexpr Vec2 kWorldTargetSize{220, 220};
  static constexpr float kHandBob = 16;        // reference pixels toward the target and back
  static constexpr float kHandBobPerSecond = 1.4f;

  // Runs once on the next accepted tap of the hot spot, then is cleared.
  std::function<void()> onFocusOnRectClicked;
  CanvasGroup* canvasGroup = nullptr;
  Button* clickableRect = nullptr;
  GameObject* focusedRectTop = nullptr;
  GameObject* focusedRectBottom = nullptr;
  GameObject* focusedRectLeft = nullptr;
  Image* ring = nullptr;
  std::array<RectTransform*, 4> dim{};  // above, below, left and right of the hot spot
  bool isAppearing = false;
  bool hideOnClick = true;

  // Points at a widget; the returned routine waits until the guide has closed.
  Routine ShowFocusOnRectTransform(RectTransform& rect, Direction direction, bool animated = true,
                                   bool hideOnClick = true);
  // Points at an object of the game world (a creature beside the machine), by its position.
  Routine ShowFocusOnTransform(GameObject& target, Direction direction, bool animated = true,
                               bool hideOnClick = true);
  // Ends in the first frame in which the guide is inactive (at once for a guide that is gone).
  static Routine FadeInAndWaitUntilInactive(Handle<ForceClickController> guide);
  // The hot spot's tap: ignored while the guide fades in or is closed.
  void OnFocusedRectClicked();
  void Hide();

  bool isShown() const;
  // The last time it closed, it closed because the hot spot was tapped.
  bool closedByTap() const { return closedByTap_; }
  Direction direction() const { return direction_; }
  // What it points at (null when nothing, or when the target is gone).
  GameObject* target() const;
  // The hot spot on the screen, reference pixels with the origin top left.
  Rect hotSpotOnScreen() const;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Open(Direction direction, bool animated, bool hide);
  // Moves the hot spot (and the dim around it) onto the target; false when nothing could be
  // measured (no target, or a screen with no size).
  bool Follow();
  bool TargetOnScreen(Rect* out) const;
  void Place(const Rect& screen);
  void MoveHands();

  Handle<RectTransform> rectTarget_;
  Handle<GameObject> worldTarget_;
  Direction direction_ = Direction::Top;
  bool following_ = false;
  bool closedByTap_ = false;
  bool loadingWhenShown_ = false;
  float shownSeconds_ = 0;
};

}  // namespace fz
