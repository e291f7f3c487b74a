/*
 * Keeps a fighter's HP in a slider and prints it as text beside it. Init sets the range, then
 * every change goes through SetProgress, and both its instant and its animated path end in
 * UpdateProgress, so bar and text move together.
 */
#include "game/battle/FuzzletBattleHPBarController.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

void FuzzletBattleHPBarController::BindWidgets(WidgetBinder& b) {
  b.Bind(sliderProgress, "sliderProgress");
  b.Bind(txtProgress, "txtProgress");
}

float FuzzletBattleHPBarController::currentValue() const { return sliderProgress ? sliderProgress->value() : 0; }

void FuzzletBattleHPBarController::Init(float current, float max) {
  // A max of 0 or less becomes 1, so the slider's range is never empty.
  maxValue = max > 0 ? max : 1;
  if (sliderProgress) sliderProgress->SetRange(0, maxValue);
  SetProgress(current, false);
}

void FuzzletBattleHPBarController::SetProgress(float value, bool animated) {
  auto& tweens = engine().Service<TweenManager>();
  // An older tween would keep writing its own values over the new one.
  tweens.Kill(this);
  if (!animated) {
    UpdateProgress(value);
    return;
  }
  Handle<FuzzletBattleHPBarController> self(this);
  tweens.FloatValue(currentValue(), value, kAnimSeconds, [self](float v) { if (self) self->UpdateProgress(v); })
      .SetTarget(*this);
}

void FuzzletBattleHPBarController::UpdateProgress(float value) {
  if (sliderProgress) sliderProgress->SetValueWithoutNotify(value);
  // Both numbers are rounded: 24.6 of 40 reads "25/40".
  if (txtProgress)
    txtProgress->SetText(fmt::format("{}/{}", static_cast<int>(std::lround(value)), static_cast<int>(std::lround(maxValue))));
}

}  // namespace fz
