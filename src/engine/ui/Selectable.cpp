/*
 * Pointer events and SetInteractable only change flags; ApplyLook turns the flags into a tint and
 * an override sprite on the target graphic. Update repeats ApplyLook every time it runs, so a
 * change in a canvas group above or in look() shows without a call here. It also eases the
 * object's scale towards the pressed or the resting size.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace fz {

void Selectable::Awake() {
  if (!target_) Target(gameObject().GetComponent<Graphic>());
  ApplyLook();
}

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  if (!v) pressed_ = false;
  ApplyLook();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
  if (Graphic* old = target_.get()) {
    // The old graphic goes back to a white tint, or it would stay pressed or disabled looking once
    // nothing here drives it.
    old->SetTint(Color::White());
    if (auto* img = dynamic_cast<Image*>(old)) img->SetOverrideSprite("");
  }
  Target(g);
  ApplyLook();
}

void Selectable::Target(Graphic* g) {
  target_ = g;
  targetImage_ = dynamic_cast<Image*>(g);
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyLook();
}

void Selectable::ApplyLook() {
  Graphic* g = target_.get();
  if (!g) return;
  // The look ignores the active state, so a hidden widget comes back looking right.
  bool on = interactable_ && CanvasGroup::AllowsInteraction(gameObject());
  const std::string* sprite = nullptr;
  Color tint = look_.normalColor;
  if (!on) {
    tint = look_.disabledColor;
    if (!look_.disabledSprite.empty()) sprite = &look_.disabledSprite;
  } else if (pressed_) {
    tint = look_.pressedColor;
    if (!look_.pressedSprite.empty()) sprite = &look_.pressedSprite;
  }
  g->SetTint(tint);
  if (Image* img = targetImage_.get()) img->SetOverrideSprite(sprite ? *sprite : std::string());
}

void Selectable::Update() {
  ApplyLook();
  float target = pressed_ && IsInteractable() ? look_.pressedScale : 1.0f;
  if (squash_ == target) return;
  // The speed covers the whole squash in pressSeconds: from 1 to 0.92 in 0.06 s is about 1.33 per
  // second, so a 0.02 s frame moves about 0.027. With no duration the huge speed gets there in one
  // step.
  float speed = look_.pressSeconds > 0 ? (1 - look_.pressedScale) / look_.pressSeconds : 1e9f;
  ApplyScale(math::MoveTowards(squash_, target, speed * engine().time().unscaledDeltaTime()));
}

void Selectable::ApplyScale(float factor) {
  // The resting scale is read only when nothing is squashed, so a squashed scale is not taken for
  // it. A scale set from outside during a squash is overwritten by the next step.
  if (squash_ == 1) baseScale_ = transform().localScale();
  squash_ = factor;
  transform().SetLocalScale({baseScale_.x * factor, baseScale_.y * factor, baseScale_.z});
}

void Selectable::OnDisable() {
  pressed_ = false;
  // Returns to the resting scale in one step, without easing.
  if (squash_ != 1) ApplyScale(1);
  ApplyLook();
}

}  // namespace fz
