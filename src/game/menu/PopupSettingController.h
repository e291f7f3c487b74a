#pragma once
// The settings, on the menu and on the play screen: the music and sound volumes (applied to
// the sound categories at once and kept in the player's data), the notifications and the
// creatures' chat bubbles, the credits (the settings step aside for them and come back when
// they close), the community page and, where it leads somewhere on this device, the rating
// page. Closing it gives the ads manager its interstitial moment. The third toggle shares
// play statistics (kept on this computer only, as its row says); "Privacy and ads" opens the
// privacy page in the settings' place, with more on both and the player's answer about videos.
//
// The toggles are rows under "Toggles" in the layout ("popup_setting"), each a label and a
// Toggle.
#include <functional>
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class GameObject;
class Layouts;
class PopupCreditController;
class PopupPrivacyController;
class Slider;
class Toggle;

class PopupSettingController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_setting";
  static constexpr float kButtonGap = 24;

  // The settings with their credits, hidden; null (logged, screen named) when a layout fails.
  static PopupSettingController* Create(Layouts& layouts, const char* screen);

  Handle<PopupCreditController> popupCreditController;
  Handle<PopupPrivacyController> popupPrivacyController;
  Slider* sliderMusic = nullptr;
  Slider* sliderSound = nullptr;
  Toggle* toggleNotification = nullptr;
  Toggle* toggleFuzzletChatbox = nullptr;
  Toggle* toggleAnalytics = nullptr;
  Button* btnPrivacy = nullptr;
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
  void OnToggleAnalyticsValueChanged(bool value);
  // Steps aside for the privacy page, as for the credits.
  void OnPrivacyClicked();
  void OnRateClicked();
  // Steps aside for the credits.
  void OnGroupClicked();
  void OnFanpageClicked();
  void OnCloseClicked();

  // The rating link on this device (the rating prompt's, when there is a rating manager);
  // empty when there is none (the button hides).
  std::string RateLink() const;
  // The player's volumes on the sound categories "SFX" and "Music".
  void ApplyVolumes();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  void OpenLink(const std::string& link);
  // Hides for a page (open shows it and returns it; null: none, the settings come back) and
  // comes back when the page closes.
  void StepAsideFor(std::function<PopupBaseController*(PopupSettingController&)> open);
  // Closed while stepping aside: the credits stay shut.
  bool closedWhileSteppingAside_ = false;
};

}  // namespace fz
