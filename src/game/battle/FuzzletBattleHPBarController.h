#pragma once
// A fighter's HP bar: the slider and "25/40". The HP of a fighter lives only here, for the
// length of a battle.
#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Slider;
class Text;

class FuzzletBattleHPBarController : public Component, public LayoutBound {
 public:
  static constexpr float kAnimSeconds = 0.3f;

  Slider* sliderProgress = nullptr;
  Text* txtProgress = nullptr;
  float maxValue = 1;

  float currentValue() const;
  void Init(float currentValue, float maxValue);
  // At once, or tweened from the bar's value over kAnimSeconds.
  void SetProgress(float currentValue, bool animated = true);
  void UpdateProgress(float value);

  void BindWidgets(WidgetBinder& binder) override;
};

}  // namespace fz
