#pragma once
// Base of the widgets that take input (buttons, toggles, sliders). It answers whether it takes
// input now (its own interactable flag and every canvas group above it) and shows its state
// on its target graphic: pressed squashes it (0.92 by default, eased over a few frames of real
// time) and tints or swaps its sprite; not interactable shows the disabled colour or sprite.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace fz {

class Graphic;
class Image;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  struct Look {
    Color normalColor = Color::White();
    Color pressedColor{0.9f, 0.9f, 0.9f, 1};
    Color disabledColor{0.79f, 0.76f, 0.73f, 0.85f};
    std::string pressedSprite;   // replaces the image's sprite while pressed
    std::string disabledSprite;  // replaces it while not interactable
    float pressedScale = 0.92f;
    float pressSeconds = 0.06f;  // real time to squash or return
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Takes input now: interactable, active, and no canvas group above forbids it.
  bool IsInteractable() const;
  Graphic* targetGraphic() const { return target_.get(); }
  void SetTargetGraphic(Graphic* g);
  Look& look() { return look_; }
  const Look& look() const { return look_; }
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 protected:
  // Puts the current state on the target graphic.
  void ApplyLook();

 private:
  void ApplyScale(float factor);
  void Target(Graphic* g);

  bool interactable_ = true;
  bool pressed_ = false;
  Handle<Graphic> target_;
  Handle<Image> targetImage_;  // the target when it is an image (looked up once, not per frame)
  Look look_;
  float squash_ = 1;
  Vec3 baseScale_{1, 1, 1};
};

}  // namespace fz
