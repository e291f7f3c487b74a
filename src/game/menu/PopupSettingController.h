#pragma once
// The settings, on the menu and on the play screen: the music and sound volumes (applied to
// the sound categories at once and kept in the player's data), the notifications and the
// creatures' chat bubbles, the credits (the settings step aside for them and come back when
// they close), the community page and, where it leads somewhere on this device, the rating
// page. Closing it gives the ads manager its interstitial moment.
//
// The toggles are rows under "Toggles" in the layout ("popup_setting"), each a label and a
// Toggle; the window has room for one more row below the two it has.
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class GameObject;
class Layouts;
class PopupCreditController;
class Slider;
class Toggle;

class PopupSettingController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_setting";
  static constexpr float kButtonGap = 24;

  // The settings with their credits, hidden; null (logged, screen named) when a layout fails.
  static PopupSettingController* Create(Layouts& layouts, const char* screen);

  Handle<PopupCreditController> popupCreditController;
  Slider* sliderMusic = nullptr;
  Slider* sliderSound = nullptr;
  Toggle* toggleNotification = nullptr;
  Toggle* toggleFuzzletChatbox = nullptr;
  Button* btnRate = nullptr;
  Button* btnGroup = nullptr;  // the credits
  Button* btnFanpage = nullptr;
  Button* btnClose = nullptr;
  GameObject* buttons = nullptr;  // the row of credits, community and rate

  void Show();
  void OnSliderSoundValueChanged(float value);
  void OnSliderMusicValueChanged(float value);
  void OnToggleNotificationValueChanged(bool value);
  void OnToggleFuzzletChatboxValueChanged(bool value);
  void OnRateClicked();
  // Steps aside for the credits.
  void OnGroupClicked();
  void OnFanpageClicked();
  void OnCloseClicked();

  // The rating link on this device; empty when there is none (the button hides).
  std::string RateLink() const;
  // The player's volumes on the sound categories "SFX" and "Music".
  void ApplyVolumes();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  void OpenLink(const std::string& link);
  // Closed while stepping aside: the credits stay shut.
  bool closedWhileSteppingAside_ = false;
};

}  // namespace fz
