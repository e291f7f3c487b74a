#pragma once
// Drives the widget demo: counts taps on the buttons, shows the volume in percent, fills the
// scroll list from its row layout. Its widgets are bound by name from the "ui_demo" layout.
#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Button;
class RectTransform;
class ScrollView;
class Slider;
class Text;
class Toggle;

class UiDemoController : public Component, public LayoutBound {
 public:
  static constexpr int kRows = 12;

  void BindWidgets(WidgetBinder& b) override;
  void Awake() override;
  int clicks() const { return clicks_; }

 private:
  void ShowClicks();

  Button* btnPrimary = nullptr;
  Button* btnSecondary = nullptr;
  Button* btnDisabled = nullptr;
  Button* btnClose = nullptr;
  Button* btnFaded = nullptr;
  Text* txtClicks = nullptr;
  Text* txtVolume = nullptr;
  Slider* sliderVolume = nullptr;
  Slider* sliderLevel = nullptr;
  Toggle* tabDay = nullptr;
  Toggle* toggleSound = nullptr;
  Toggle* toggleMusic = nullptr;
  ScrollView* listScroll = nullptr;
  RectTransform* listContent = nullptr;
  int clicks_ = 0;
};

}  // namespace fz
