#pragma once
// A sprite (or, with no sprite name, a solid colour) filling its rectangle. Sliced images keep
// the sprite's 9-slice border at one canvas unit per pixel (times borderScale); filled images
// show the left (or bottom) fillAmount of the sprite. A GreyEffect or HueEffect on the same
// object changes its colours. A named sprite missing from the art draws nothing.
#include <string>

#include "engine/ui/Graphic.h"

namespace fz {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  Image() : Graphic(true) {}
  explicit Image(std::string sprite) : Graphic(true), sprite_(std::move(sprite)) {}

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  // Shown instead of sprite while set (a Selectable's pressed or disabled look).
  const std::string& overrideSprite() const { return override_; }
  void SetOverrideSprite(std::string name) { override_ = std::move(name); }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  bool fillVertical() const { return fillVertical_; }
  void SetFillVertical(bool v) { fillVertical_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  float borderScale() const { return borderScale_; }
  void SetBorderScale(float s) { borderScale_ = s > 0 ? s : 1; }

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void EmitDraws(DrawList& list, const UiDrawContext& ctx) override;

 private:
  std::string sprite_;
  std::string override_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1;
  bool fillVertical_ = false;
  bool preserveAspect_ = false;
  float borderScale_ = 1;
};

}  // namespace fz
