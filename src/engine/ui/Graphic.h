#pragma once
// Base of everything a canvas draws (images, texts). It fills its RectTransform, is tinted by
// color and by a look set by its Selectable (pressed, disabled), and when raycastTarget is set
// it catches the pointer: it is what "the pointer is over a UI element" means.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace fz {

class DrawList;
class RectTransform;
struct UiDrawContext;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  // The transition colour of a Selectable, multiplied with color.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  RectTransform& rectTransform() const;
  // Local units -> reference pixels, given the canvas's world -> reference pixels map.
  Affine2 LocalToScreen(const Affine2& worldToScreen) const;
  // color * tint with the groups' alpha.
  Color DrawColor(float groupAlpha) const;

  virtual void EmitDraws(DrawList& list, const UiDrawContext& ctx) = 0;

  void Awake() override;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_;
};

}  // namespace fz
